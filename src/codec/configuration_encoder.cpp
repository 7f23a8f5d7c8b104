// Builds the configuration image from the settings controls, checking each
// setting right after it is read. The first refused setting ends the encode
// with its message; a number that does not convert raises EConvertError.
#include <algorithm>
#include <cstring>
#include <string>

#include "Unit1.h"
#include "Unit4.h"
#include "calendar_time.h"
#include "configuration_codec.h"
#include "encoder_messages.h"
#include "image_fields.h"
#include "integer_conversion.h"
#include "position_text.h"
#include "random_generators.h"
#include "record_controls.h"

namespace {

using namespace Layout;

// Fill byte for call sign slots, so a short call sign is padded with spaces, not zeros.
constexpr std::uint8_t Blank = 0x20;
// An SSID is stored as one character offset from '0': SSID 12 becomes '0'+12, which is '<'.
constexpr std::uint8_t SsidZero = '0';
// Written by FilterEntry in place of a numbered SSID when the SSID text is exactly "*".
constexpr std::uint8_t SsidWildcard = '*';
constexpr int LargestSsid = 15;
// Bounds the stamp to 0..9999.
constexpr int StampModulus = 10000;

// Values a check lets through: min to max, and 0 where it turns a rate off.
struct Range {
  std::int32_t min;
  std::int32_t max;
  bool zeroTurnsOff = false;
  // Rate accepts 0 and 5..1440, so 0 passes, 3 is refused and 1440 passes.
  bool Contains(std::int32_t v) const { return (zeroTurnsOff && v == 0) || (v >= min && v <= max); }
};

constexpr Range Octet{0, 255};
constexpr Range Port{0, 65535};
constexpr Range Rate{5, 1440, true};
constexpr Range Minutes240{1, 240};

// A refused setting: its message ends the encode.
struct Refusal {
  std::string message;
};

// The throw unwinds out of whichever section is running and is caught only in
// EncodeConfigurationImage, which shows the message and returns 0.
[[noreturn]] void Refuse(std::string message) { throw Refusal{std::move(message)}; }

// Uppercases ASCII a-z only; every other byte, including bytes above 0x7F, passes unchanged
// whatever the locale.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// True only when every byte is 0x20..0x7E; an empty text counts as printable.
bool IsPrintable(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte <= 0x7E;
  });
}

// 0x00-0x1F and 0x7F-0x9F: the control characters of the byte range.
bool HasControlCharacter(const std::string& text) {
  // Unlike IsPrintable, this lets bytes 0xA0 and above through.
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || (byte >= 0x7F && byte <= 0x9F);
  });
}

// Holds the form and the caller's buffer, which must hold ConfigurationImageSize bytes. Run clears
// it, then each section reads its controls and writes at Layout offsets, and Finish seals the
// result.
class Encoder {
 public:
  Encoder(TForm1& form, std::uint8_t* image) : f_(form), image_(image) {}

  void Run();

 private:
  void Station();
  void Digipeater();
  void Areas();
  void CallFilter();
  void Beacons();
  void Network();
  void Aprsis();
  void Gateway();
  void PacketFilter();
  void TimeAndRemoteAccess();
  void Telemetry();
  void Weather();
  void WeatherService();
  void ExternalInterfaces();
  void Finish();

  // The typed number is checked before anything is stored for it.
  template <class Field>
  void Number(TEdit* edit, Field field, Range range, Message message, int record = 1) {
    // A text that is not a number makes StrToInt throw before the range check; that exception is
    // not a Refusal, so it passes through EncodeConfigurationImage's handler.
    const std::int32_t value = StrToInt(edit->Text());
    if (!range.Contains(value)) Refuse(MessageText(message, record));
    Put(image_, field, static_cast<std::uint32_t>(value));
  }
  // Rows that store the number's low bits first and then check the whole
  // number: a refused value stays in the partial image.
  template <class Field>
  void StoredThenChecked(TEdit* edit, Field field, Range range, Message message, int record = 1) {
    const std::int32_t value = StrToInt(edit->Text());
    Put(image_, field, static_cast<std::uint32_t>(value));
    if (!range.Contains(value)) Refuse(MessageText(message, record));
  }
  // Used for the RTC fields: any integer is stored with no range check.
  template <class Field>
  void UncheckedNumber(TEdit* edit, Field field) {
    Put(image_, field, static_cast<std::uint32_t>(StrToInt(edit->Text())));
  }
  // Stores the selected index as one byte; a negative index would wrap, -1 becoming 255.
  void List(TComboBox* list, ByteField field) { Put(image_, field, static_cast<std::uint8_t>(list->ItemIndex())); }
  // Text typed into an editable list counts as the item it names; text
  // that names none is no value of the setting.
  void NamedItem(TComboBox* list, ByteField field, Message message) {
    // A negative index marks text that matches no item.
    const int index = list->NamedItemIndex();
    if (index < 0) Refuse(MessageText(message));
    Put(image_, field, static_cast<std::uint8_t>(index));
  }
  void Text(const std::string& text, TextSlot slot, Subject subject, int record = 1);
  void PrintableText(TEdit* edit, TextSlot slot, Subject subject, int record = 1);
  void Latitude(TEdit* edit, Message message);
  void Longitude(TEdit* edit, Message lengthMessage, Message formatMessage);
  void AreaLatitude(TEdit* edit, I32Field field, Message message);
  void AreaLongitude(TEdit* edit, I32Field field, Message lengthMessage, Message formatMessage);

  // The three call sign procedures.
  void Destination(CallsignControls c, CallsignSlot slot, Message tooShort, Message ssidMessage, Subject subject,
                   int record = 1);
  void OptionalPath(CallsignControls c, CallsignSlot slot, Message ssidMessage, Subject subject, int record = 1);
  void FilterEntry(CallsignControls c, CallsignSlot slot, Message ssidMessage, Subject subject, int record);
  int CaughtSsid(TEdit* edit, Message message, int record);
  void CheckCallsign(const std::string& callsign, Subject subject, int record);
  void WriteCallsign(CallsignSlot slot, const std::string& callsign, std::uint8_t ssidByte);

  TForm1& f_;
  std::uint8_t* image_;
};

// A text is checked whole before any of it reaches the image.
void Encoder::Text(const std::string& text, TextSlot slot, Subject subject, int record) {
  // The slot keeps its last byte for a terminator: a 16-byte slot takes at most 15 characters.
  // Clearing the slot before the copy leaves the text NUL-terminated with no older bytes behind
  // it.
  if (text.size() > slot.size - 1) Refuse(TooLongText(subject, record, slot.size - 1));
  if (HasControlCharacter(text)) Refuse(ForbiddenCharactersText(subject, record));
  std::memset(image_ + slot.offset, 0, slot.size);
  std::memcpy(image_ + slot.offset, text.data(), text.size());
}

// Text has already written the slot before the printable check, so a refused message stays in the
// partial image; this check also refuses bytes 0xA0 and up that Text accepts.
void Encoder::PrintableText(TEdit* edit, TextSlot slot, Subject subject, int record) {
  const std::string text = edit->Text();
  Text(text, slot, subject, record);
  if (!IsPrintable(text)) Refuse(ForbiddenCharactersText(subject, record));
}

// Exactly LatitudeLength characters are copied with no terminator; the bytes after them stay as
// Run's clear left them.
void Encoder::Latitude(TEdit* edit, Message message) {
  const std::string text = edit->Text();
  if (text.size() != LatitudeLength || !IsValidLatitude(text.c_str())) Refuse(MessageText(message));
  std::memcpy(image_ + Layout::Latitude.offset, text.data(), text.size());
}

// Length and format failures give two different messages; the length is checked first.
void Encoder::Longitude(TEdit* edit, Message lengthMessage, Message formatMessage) {
  const std::string text = edit->Text();
  if (text.size() != LongitudeLength) Refuse(MessageText(lengthMessage));
  if (!IsValidLongitude(text.c_str())) Refuse(MessageText(formatMessage));
  std::memcpy(image_ + Layout::Longitude.offset, text.data(), text.size());
}

// Same checks as Latitude, but area coordinates are stored as integers converted from the text,
// not as text.
void Encoder::AreaLatitude(TEdit* edit, I32Field field, Message message) {
  const std::string text = edit->Text();
  if (text.size() != LatitudeLength || !IsValidLatitude(text.c_str())) Refuse(MessageText(message));
  Put(image_, field, LatitudeToInteger(text.c_str()));
}

void Encoder::AreaLongitude(TEdit* edit, I32Field field, Message lengthMessage, Message formatMessage) {
  const std::string text = edit->Text();
  if (text.size() != LongitudeLength) Refuse(MessageText(lengthMessage));
  if (!IsValidLongitude(text.c_str())) Refuse(MessageText(formatMessage));
  Put(image_, field, LongitudeToInteger(text.c_str()));
}

// TryStrToInt yields no value for a non-number, so a bad SSID here becomes a Refusal with the
// given message instead of a conversion error; 0..15 pass.
int Encoder::CaughtSsid(TEdit* edit, Message message, int record) {
  const auto ssid = TryStrToInt(edit->Text());
  if (!ssid || *ssid < 0 || *ssid > LargestSsid) Refuse(MessageText(message, record));
  return *ssid;
}

// Checks length and control characters only; an empty call sign passes, so each caller decides
// what empty means.
void Encoder::CheckCallsign(const std::string& callsign, Subject subject, int record) {
  if (callsign.size() > CallsignLength) Refuse(TooLongText(subject, record, CallsignLength));
  if (HasControlCharacter(callsign)) Refuse(ForbiddenCharactersText(subject, record));
}

// The slot is space-padded first and the uppercased call sign copied over it: "ab1c" in a 6-byte
// slot gives "AB1C  ". The caller must have run CheckCallsign, which keeps the copy within
// CallsignLength.
void Encoder::WriteCallsign(CallsignSlot slot, const std::string& callsign, std::uint8_t ssidByte) {
  std::memset(image_ + slot.callsign, Blank, CallsignLength);
  const std::string upper = Upper(callsign);
  std::memcpy(image_ + slot.callsign, upper.data(), upper.size());
  image_[slot.ssid] = ssidByte;
}

// An empty call sign is refused before its length and characters are checked, and the SSID is read
// only after the call sign passes.
void Encoder::Destination(CallsignControls c, CallsignSlot slot, Message tooShort, Message ssidMessage,
                          Subject subject, int record) {
  const std::string callsign = c.callsign->Text();
  if (callsign.empty()) Refuse(MessageText(tooShort, record));
  CheckCallsign(callsign, subject, record);
  const int ssid = CaughtSsid(c.ssid, ssidMessage, record);
  WriteCallsign(slot, callsign, static_cast<std::uint8_t>(SsidZero + ssid));
}

// An empty call sign means no path: the slot becomes all blanks with SSID '0', and the SSID box is
// never read.
void Encoder::OptionalPath(CallsignControls c, CallsignSlot slot, Message ssidMessage, Subject subject,
                           int record) {
  const std::string callsign = c.callsign->Text();
  if (callsign.empty()) {
    WriteCallsign(slot, "", SsidZero);
    return;
  }
  CheckCallsign(callsign, subject, record);
  const int ssid = CaughtSsid(c.ssid, ssidMessage, record);
  WriteCallsign(slot, callsign, static_cast<std::uint8_t>(SsidZero + ssid));
}

// The SSID is checked before the call sign, so with both wrong the SSID message comes first; an
// empty call sign is accepted and stored as blanks.
void Encoder::FilterEntry(CallsignControls c, CallsignSlot slot, Message ssidMessage, Subject subject,
                          int record) {
  const std::uint8_t ssidByte = c.ssid->Text() == "*"
                                    ? SsidWildcard
                                    : static_cast<std::uint8_t>(SsidZero + CaughtSsid(c.ssid, ssidMessage, record));
  const std::string callsign = c.callsign->Text();
  CheckCallsign(callsign, subject, record);
  WriteCallsign(slot, callsign, ssidByte);
}

// The station SSID goes through StrToInt, so a non-number here raises a conversion error rather
// than the CallsignSsid message.
void Encoder::Station() {
  const std::string callsign = f_.Callsign->Text();
  if (callsign.empty()) Refuse(MessageText(Message::CallsignTooShort));
  CheckCallsign(callsign, Subject::Callsign, 1);
  const std::int32_t ssid = StrToInt(f_.Ssid->Text());
  if (ssid < 0 || ssid > LargestSsid) Refuse(MessageText(Message::CallsignSsid));
  WriteCallsign(Layout::Station, callsign, static_cast<std::uint8_t>(SsidZero + ssid));
  Number(f_.Txdelay, Layout::Txdelay, {200, 1000}, Message::Txdelay);
  Number(f_.Quiettime, Layout::Quiettime, {200, 3000}, Message::Quiettime);
  List(f_.Quiettime_randomize, QuiettimeRandomize);
  List(f_.Ptt, Layout::Ptt);
  List(f_.Busydetect, Layout::Busydetect);
  List(f_.Consecutive_packets, ConsecutivePackets);
  Latitude(f_.Latitude, Message::Latitude);
  Longitude(f_.Longitude, Message::LongitudeLength, Message::LongitudeFormat);
}

// n counts path records from 1; it picks each entry's offset through DigiPaths.At and numbers the
// messages.
void Encoder::Digipeater() {
  List(f_.Digion, Layout::Digion);
  Number(f_.Floodtimeout, Layout::Floodtimeout, {15, 180}, Message::Floodtimeout);
  int n = 1;
  for (const PathControls& path : PathRecords(f_)) {
    const std::size_t entry = DigiPaths.At(n);
    Text(path.name->Text(), Shifted(DigiPathEntry::Name, entry), Subject::PathName, n);
    Number(path.lower, Shifted(DigiPathEntry::Lower, entry), {1, 7}, Message::PathLower, n);
    Number(path.higher, Shifted(DigiPathEntry::Higher, entry), {1, 7}, Message::PathHigher, n);
    const auto bit = [](bool set, int position) { return set ? 1u << position : 0u; };
    // traceable adds only its index's low bit, active is masked by ActiveMask, and each check box
    // sets one bit; traceable index 1 with only directonly checked gives
    // (1<<TraceableBit)|(1<<DirectonlyBit) plus the masked active index.
    const std::uint32_t flags =
        ((static_cast<std::uint32_t>(path.traceable->ItemIndex()) & 1u) << PathFlags::TraceableBit) |
        (static_cast<std::uint32_t>(path.active->ItemIndex()) & PathFlags::ActiveMask) |
        bit(path.directonly->Checked(), PathFlags::DirectonlyBit) | bit(path.areaall->Checked(), PathFlags::AreaallBit) |
        bit(path.arearad0->Checked(), PathFlags::Arearad0Bit) | bit(path.arearad1->Checked(), PathFlags::Arearad1Bit) |
        bit(path.arearect0->Checked(), PathFlags::Arearect0Bit);
    Put(image_, Shifted(DigiPathEntry::Flags, entry), flags);
    ++n;
  }
}

// The rad0 area has only a radius; rad1 has a centre and rect0 two corners.
void Encoder::Areas() {
  Number(f_.Area_rad0_radius, AreaRad0Radius, {1, 3000}, Message::AreaRad0Radius);
  Number(f_.Area_rad1_radius, AreaRad1Radius, {1, 3000}, Message::AreaRad1Radius);
  AreaLatitude(f_.Area_rad1_latitude, AreaRad1Latitude, Message::AreaRad1Latitude);
  AreaLongitude(f_.Area_rad1_longitude, AreaRad1Longitude, Message::AreaRad1LongitudeLength,
                Message::AreaRad1LongitudeFormat);
  AreaLatitude(f_.Area_rect0_nwlatitude, AreaRect0NwLatitude, Message::AreaRect0NwLatitude);
  AreaLongitude(f_.Area_rect0_nwlongitude, AreaRect0NwLongitude, Message::AreaRect0NwLongitudeLength,
                Message::AreaRect0NwLongitudeFormat);
  AreaLatitude(f_.Area_rect0_selatitude, AreaRect0SeLatitude, Message::AreaRect0SeLatitude);
  AreaLongitude(f_.Area_rect0_selongitude, AreaRect0SeLongitude, Message::AreaRect0SeLongitudeLength,
                Message::AreaRect0SeLongitudeFormat);
}

void Encoder::CallFilter() {
  List(f_.Callfilter_rule, CallfilterRule);
  int n = 1;
  for (const CallsignControls& entry : CallFilterRecords(f_)) {
    FilterEntry(entry, Shifted(CallFilterEntry::Callsign, CallFilters.At(n)), Message::CallfilterSsid,
                Subject::CallfilterCallsign, n);
    ++n;
  }
}

// Within each beacon the checks run destination, path, both rates, enable, message, and that order
// decides which message the user sees first.
void Encoder::Beacons() {
  int n = 1;
  for (const BeaconControls& beacon : BeaconRecords(f_)) {
    const std::size_t slot = Layout::Beacons.At(n);
    Destination(beacon.dest, Shifted(BeaconSlot::Dest, slot), Message::BeaconDestTooShort, Message::BeaconDestSsid,
                Subject::BeaconDest, n);
    OptionalPath(beacon.path, Shifted(BeaconSlot::Path, slot), Message::BeaconPathSsid, Subject::BeaconPath, n);
    // Both beacon rates use Rate, so 0 is accepted alongside 5..1440.
    Number(beacon.txrateRf, Shifted(BeaconSlot::TxrateRf, slot), Rate, Message::BeaconTxrateRf, n);
    Number(beacon.txrateAprsis, Shifted(BeaconSlot::TxrateAprsis, slot), Rate, Message::BeaconTxrateAprsis, n);
    List(beacon.enable, Shifted(BeaconSlot::Enable, slot));
    PrintableText(beacon.msg, Shifted(BeaconSlot::Message, slot), Subject::BeaconMessage, n);
    ++n;
  }
}

void Encoder::Network() {
  List(f_.Netconfig, Layout::Netconfig);
  const auto octets = [this](const OctetEdits& edits, std::size_t first, Message message) {
    // Each octet is stored at byte first+i and only then checked against 0..255.
    for (std::size_t i = 0; i < edits.size(); ++i) StoredThenChecked(edits[i], U8Field{first + i}, Octet, message);
  };
  octets(IpAddressOctets(f_), IpAddress, Message::IpAddress);
  octets(IpMaskOctets(f_), IpMask, Message::IpMask);
  octets(IpGatewayOctets(f_), IpGateway, Message::IpGateway);
  octets(IpDnsOctets(f_), IpDns, Message::IpDns);
}

void Encoder::Aprsis() {
  int n = 1;
  for (const AprsisServerControls& server : AprsisServerRecords(f_)) {
    const std::size_t slot = AprsisServers.At(n);
    Text(server.servername->Text(), Shifted(AprsisServer::Name, slot), Subject::AprsisServername, n);
    // An empty port box leaves the port at zero from Run's clear instead of raising a conversion
    // error.
    if (!server.port->Text().empty()) {
      StoredThenChecked(server.port, Shifted(AprsisServer::Port, slot), Port, Message::AprsisServerPort, n);
    }
    ++n;
  }
  // The user name is uppercased before its checks; the password and filter keep their case.
  Text(Upper(f_.Aprsis_user->Text()), AprsisUser, Subject::AprsisUser);
  Text(f_.Aprsis_pass->Text(), AprsisPass, Subject::AprsisPass);
  Text(f_.Aprsis_filter->Text(), AprsisFilter, Subject::AprsisFilter);
  Number(f_.Aprsis_timeout, AprsisTimeout, {1, 60}, Message::AprsisTimeout);
}

void Encoder::Gateway() {
  Number(f_.Aprsis_heard_timeout, AprsisHeardTimeout, Minutes240, Message::AprsisHeardTimeout);
  OptionalPath({f_.Aprsis_2rf_dest, f_.Aprsis_2rf_dest_ssid}, Aprsis2rfDest, Message::Aprsis2rfDestSsid,
               Subject::Aprsis2rfDest);
  List(f_.Aprsis_fromrf, AprsisFromrf);
  List(f_.Aprsis_msg2rf, AprsisMsg2rf);
  OptionalPath({f_.Aprsis_msg2rf_path, f_.Aprsis_msg2rf_ssid}, AprsisMsg2rfPath, Message::AprsisMsg2rfPathSsid,
               Subject::AprsisMsg2rfPath);
  // 0 hops is allowed, unlike the 1..240-minute timeouts around it.
  Number(f_.Rfheard_local_maxhops, RfheardLocalMaxhops, {0, 8}, Message::RfheardLocalMaxhops);
  Number(f_.Rfheard_local_timeout, RfheardLocalTimeout, Minutes240, Message::RfheardLocalTimeout);
  List(f_.Aprsis_packet2rf, AprsisPacket2rf);
  OptionalPath({f_.Aprsis_packet2rf_path, f_.Aprsis_packet2rf_ssid}, AprsisPacket2rfPath,
               Message::AprsisPacket2rfPathSsid, Subject::AprsisPacket2rfPath);
  List(f_.Aprsis_packet2rf_ifheard, AprsisPacket2rfIfheard);
  Number(f_.Rfheard_timeout, RfheardTimeout, Minutes240, Message::RfheardTimeout);
  Number(f_.Aprsis_packet2rf_1min, AprsisPacket2rf1min, Minutes240, Message::AprsisPacket2rf1min);
  Number(f_.Aprsis_packet2rf_2min, AprsisPacket2rf2min, Minutes240, Message::AprsisPacket2rf2min);
  Number(f_.Aprsis_packet2rf_3min, AprsisPacket2rf3min, Minutes240, Message::AprsisPacket2rf3min);
}

// Rows come from the global Form4, not from this form; rows are indexed from 0, while entries and
// messages count from 1, and every one of the PacketFilters.count rows is encoded.
void Encoder::PacketFilter() {
  for (int n = 1; n <= PacketFilters.count; ++n) {
    const TFilterRow row = Form4->FilterRow(n - 1);
    const std::size_t entry = PacketFilters.At(n);
    FilterEntry({row.Callsign, row.Ssid}, Shifted(PacketFilterEntry::Callsign, entry), Message::PacketFilterSsid,
                Subject::PacketFilterCallsign, n);
    List(row.Type, Shifted(PacketFilterEntry::Type, entry));
  }
}

void Encoder::TimeAndRemoteAccess() {
  UncheckedNumber(f_.Rtcyear, RtcYear);
  UncheckedNumber(f_.Rtcmonth, RtcMonth);
  UncheckedNumber(f_.Rtcday, RtcDay);
  UncheckedNumber(f_.Rtchour, RtcHour);
  UncheckedNumber(f_.Rtcmin, RtcMinute);
  // Stored as 1 or 0.
  Put(image_, NtpEnable, f_.Ntp_enable->Checked() ? 1u : 0u);
  Text(f_.Ntp_servername->Text(), NtpServername, Subject::NtpServername);
  Text(f_.www_user->Text(), WwwUser, Subject::WwwUser);
  Text(f_.www_password->Text(), WwwPassword, Subject::WwwPassword);
  Number(f_.www_port, WwwPort, Port, Message::WwwPort);
  Text(f_.telnet_user->Text(), TelnetUser, Subject::TelnetUser);
  Text(f_.telnet_password->Text(), TelnetPassword, Subject::TelnetPassword);
  Number(f_.telnet_port, TelnetPort, Port, Message::TelnetPort);
  std::uint32_t debugBits = 0;
  int bit = 0;
  // Each debug list adds its index's low bit, the first list at bit 0: the third list at index 1
  // sets bit 2, value 4. The result goes to a 16-bit field.
  for (TComboBox* list : DebugLists(f_)) debugBits |= (static_cast<std::uint32_t>(list->ItemIndex()) & 1u) << bit++;
  Put(image_, U16Field{DebugFlags}, debugBits);
  List(f_.kisstcpip_enable, KisstcpipEnable);
  Number(f_.kisstcpip_port, KisstcpipPort, Port, Message::KisstcpipPort);
}

void Encoder::Telemetry() {
  Destination({f_.Teledata_dest_string, f_.Teledata_dest_ssid}, TeledataDest, Message::TeledataDestTooShort,
              Message::TeledataDestSsid, Subject::TeledataDest);
  OptionalPath({f_.Teledata_path_string, f_.Teledata_path_ssid}, TeledataPath, Message::TeledataPathSsid,
               Subject::TeledataPath);
  Number(f_.Teledata_txrate_rf, TeledataTxrateRf, Rate, Message::TeledataTxrateRf);
  Number(f_.Teledata_txrate_aprsis, TeledataTxrateAprsis, Rate, Message::TeledataTxrateAprsis);
  Destination({f_.Teleparams_dest_string, f_.Teleparams_dest_ssid}, TeleparamsDest, Message::TeleparamsDestTooShort,
              Message::TeleparamsDestSsid, Subject::TeleparamsDest);
  OptionalPath({f_.Teleparams_path_string, f_.Teleparams_path_ssid}, TeleparamsPath, Message::TeleparamsPathSsid,
               Subject::TeleparamsPath);
  Number(f_.Teleparams_txrate_rf, TeleparamsTxrateRf, Rate, Message::TeleparamsTxrateRf);
  Number(f_.Teleparams_txrate_aprsis, TeleparamsTxrateAprsis, Rate, Message::TeleparamsTxrateAprsis);
  Text(f_.Teletitle->Text(), Layout::Teletitle, Subject::Teletitle);
  List(f_.Tele_enable, TeleEnable);
  // The holdoff accepts 0..250.
  Number(f_.Tele_holdoff, TeleHoldoff, {0, 250}, Message::TeleHoldoff);
  int n = 1;
  for (const AnalogChannelControls& channel : AnalogChannelRecords(f_)) {
    const std::size_t slot = AnalogChannels.At(n);
    List(channel.source, Shifted(AnalogChannelSlot::Source, slot));
    Text(channel.name->Text(), Shifted(AnalogChannelSlot::Name, slot), Subject::AnalogName, n);
    Text(channel.units->Text(), Shifted(AnalogChannelSlot::Units, slot), Subject::AnalogUnits, n);
    // Coefficients are kept as text and checked only for length and control characters, never as
    // numbers.
    Text(channel.coefa->Text(), Shifted(AnalogChannelSlot::Coefa, slot), Subject::AnalogCoefa, n);
    Text(channel.coefb->Text(), Shifted(AnalogChannelSlot::Coefb, slot), Subject::AnalogCoefb, n);
    Text(channel.coefc->Text(), Shifted(AnalogChannelSlot::Coefc, slot), Subject::AnalogCoefc, n);
    List(channel.average, Shifted(AnalogChannelSlot::Average, slot));
    ++n;
  }
  n = 1;
  for (const DigitalChannelControls& channel : DigitalChannelRecords(f_)) {
    const std::size_t slot = DigitalChannels.At(n);
    List(channel.source, Shifted(DigitalChannelSlot::Source, slot));
    Text(channel.name->Text(), Shifted(DigitalChannelSlot::Name, slot), Subject::DigitalName, n);
    Text(channel.units->Text(), Shifted(DigitalChannelSlot::Units, slot), Subject::DigitalUnits, n);
    List(channel.inverted, Shifted(DigitalChannelSlot::Inverted, slot));
    ++n;
  }
  n = 1;
  // One byte per output at BrenvikOutputs.At(n), n counting from 1.
  for (TComboBox* output : BrenvikOutputLists(f_)) List(output, ByteField{BrenvikOutputs.At(n++)});
}

void Encoder::Weather() {
  Destination({f_.Weather_dest_string, f_.Weather_dest_ssid}, WeatherDest, Message::WeatherDestTooShort,
              Message::WeatherDestSsid, Subject::WeatherDest);
  OptionalPath({f_.Weather_path_string, f_.Weather_path_ssid}, WeatherPath, Message::WeatherPathSsid,
               Subject::WeatherPath);
  Number(f_.Weather_txrate_rf, WeatherTxrateRf, Rate, Message::WeatherTxrateRf);
  Number(f_.Weather_txrate_aprsis, WeatherTxrateAprsis, Rate, Message::WeatherTxrateAprsis);
  PrintableText(f_.Weather_comment, WeatherComment, Subject::WeatherComment);
}

void Encoder::WeatherService() {
  List(f_.WU_enable, WuEnable);
  Text(f_.WU_stationid->Text(), WuStationid, Subject::WuStationid);
  Text(f_.WU_password->Text(), WuPassword, Subject::WuPassword);
  Text(f_.WU_normalserver->Text(), WuNormalserver, Subject::WuNormalserver);
  Text(f_.WU_rapidfireserver->Text(), WuRapidfireserver, Subject::WuRapidfireserver);
  // The send method list is editable, so typed text must match one of its items.
  NamedItem(f_.WU_sendmethod, WuSendmethod, Message::WuSendmethod);
  StoredThenChecked(f_.WU_normalrate, WuNormalrate, Minutes240, Message::WuNormalrate);
  StoredThenChecked(f_.WU_rapidfirerate, WuRapidfirerate, {5, 60}, Message::WuRapidfirerate);
}

void Encoder::ExternalInterfaces() {
  for (const ListField& entry : ExternalInterfaceLists(f_)) List(entry.list, entry.field);
}

// Must run last: the checksum covers the image as every earlier step left it, including the stamp
// written just before it. The stamp's generator is seeded from calendar time, giving a value in
// 0..9999.
void Encoder::Finish() {
  std::memcpy(image_ + EndMarker, EndMarkerText, EndMarkerLength);
  Random32 generator(static_cast<std::uint32_t>(CalendarTime()));
  Put(image_, Stamp, static_cast<std::uint32_t>(generator.Next() % StampModulus));
  PutU32(image_, Checksum, ImageChecksum(image_));
}

// Zeroes the whole image first, so any field a section skips, such as an empty APRS-IS port, reads
// as zero. A Refusal in any section leaves a partly filled image in the buffer.
void Encoder::Run() {
  std::memset(image_, 0, ConfigurationImageSize);
  std::memcpy(image_ + Version.offset, ConfigurationVersion, std::strlen(ConfigurationVersion));
  Station();
  Digipeater();
  Areas();
  CallFilter();
  Beacons();
  Network();
  Aprsis();
  Gateway();
  PacketFilter();
  TimeAndRemoteAccess();
  Telemetry();
  Weather();
  WeatherService();
  ExternalInterfaces();
  Finish();
}

}  // namespace

// Returns 1 when the image is complete and 0 after showing a refused setting's message; any other
// exception, such as a failed number conversion, reaches the caller. The form's image buffer is
// overwritten either way.
int EncodeConfigurationImage(TForm1* form) {
  try {
    Encoder(*form, form->ConfigurationImagePtr).Run();
  } catch (const Refusal& refusal) {
    InformationBox(refusal.message);
    return 0;
  }
  return 1;
}
