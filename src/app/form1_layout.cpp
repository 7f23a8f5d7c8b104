/*
 * Builds the main form's whole control tree in a fixed order: the frame, the connection bar with
 * its five port and config buttons, the top tab control with any nested page controls, then every
 * settings control and page button. Each control is first created on its table page and recorded
 * by name as unplaced. A placer then walks the per-tab place tables, takes each named control out
 * of that record, gives it bounds and adds the labels, notes and group boxes around it. A control
 * that is unknown, placed twice, placed on the wrong page or left without a place raises
 * std::logic_error. The log memo, progress bar, menu and file dialogs come last.
 */
#include "form1_layout.h"

#include <map>
#include <stdexcept>
#include <string>

#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "Unit1.h"
#include "factory_values.h"
#include "form1_placement.h"
#include "item_lists.h"

namespace {

constexpr const char* TELEMETRY_DEFAULT_HINT = "Default parameters for telemetry module.";
// A label stands this far below the top of the row of controls it names.
constexpr int kLabelOffset = 4;
// Narrow tab padding, so that the ten tab captions fit the tab control.
constexpr const char* kTopTabStyle = "QTabBar::tab { padding: 3px 4px; }";

// Fixes the client area at 802x418; BuildMenu sets the same size again once the menu exists.
void BuildFrame(TForm1& form) {
  form.SetClientSize(802, 418);
  form.SetBorder(TBorderStyle::Single, TBorderIcons{true, true, false});
}

void BuildConnectionGroup(TForm1& form) {
  form.GroupBox3 = form.Add<TGroupBox>("GroupBox3", "Connection:");
  form.GroupBox3->SetBounds(8, 0, 785, 49);
  form.Label9 = form.GroupBox3->Add<TLabel>("Label9", "COM Port:");
  form.Label9->SetBounds(8, 18, form.Label9->Width(), form.Label9->Height());
  form.ComboBox2 = form.GroupBox3->Add<TComboBox>("ComboBox2", true);
  form.ComboBox2->SetBounds(80, 16, 89, 21);
  form.ComboBox2->AddItems(PortList);
  form.ComboBox2->SetItemIndex(0);
  // One row per connection button ties a TForm1 button member, through a pointer to member, to its
  // name, caption, left edge, width and click handler, so that one loop creates all five.
  struct ButtonPlace {
    TButton* TForm1::*member;
    const char* name;
    const char* caption;
    int left, width;
    void (TForm1::*handler)(TObject*);
  };
  // All five share top 14 and height 25 and run left to right; Button3 comes last by position, not
  // by number.
  const ButtonPlace buttons[] = {
      {&TForm1::Button1, "Button1", "Open port", 192, 73, &TForm1::Button1Click},
      {&TForm1::Button2, "Button2", "Close port", 288, 75, &TForm1::Button2Click},
      {&TForm1::Button4, "Button4", "Read config", 384, 89, &TForm1::Button4Click},
      {&TForm1::Button5, "Button5", "Write config", 496, 91, &TForm1::Button5Click},
      {&TForm1::Button3, "Button3", "Upload firmware", 608, 105, &TForm1::Button3Click},
  };
  for (const auto& b : buttons) {
    TButton* button = form.GroupBox3->Add<TButton>(b.name, b.caption);
    button->SetBounds(b.left, 14, b.width, 25);
    // The handler is copied out of the row so that the lambda holds a plain member-function
    // pointer rather than a reference to the table, which ends with this function; form is
    // captured by reference and must outlive the button.
    auto handler = b.handler;
    button->OnClick = [&form, handler](TObject* sender) { (form.*handler)(sender); };
    // Writes the new button into the member the row names, so Button1's row fills form.Button1.
    form.*(b.member) = button;
  }
}

void BuildTabs(TForm1& form) {
  form.PageControl1 = form.Add<TPageControl>("PageControl1");
  form.PageControl1->SetBounds(8, 56, 793, 257);
  form.PageControl1->Tabs()->tabBar()->setStyleSheet(QString::fromLatin1(kTopTabStyle));
// First pass over the page table: only TAB entries expand, so Tabs[] is filled before any page
// refers to it; tab 0 becomes TabSheet1.
#define TAB(tab, caption) form.Tabs[tab] = form.PageControl1->AddPage("TabSheet" + std::to_string(tab + 1), caption);
#define PAGE(page, tab, caption)
#define HIDDEN_PAGE(page, tab, caption)
#include "form1_pages.def"
#undef TAB
#undef PAGE
#undef HIDDEN_PAGE
  // Second pass: a page with an empty caption is its tab's sheet itself, while a captioned page
  // goes into a nested page control on that tab.
  auto addPage = [&form](TForm1Page page, TForm1Tab tab, const std::string& caption, bool hidden) {
    if (caption.empty()) {
      form.Pages[page] = form.Tabs[tab];
      return;
    }
    // Only the first captioned page of a tab finds NestedPages[tab] null and creates it, named
    // PageControl<tab+2> (tab 0 gives PageControl2); the remote access tab gets width 777, every
    // other tab 785.
    if (!form.NestedPages[tab]) {
      form.NestedPages[tab] = form.Tabs[tab]->Add<TPageControl>("PageControl" + std::to_string(tab + 2), true);
      form.NestedPages[tab]->SetBounds(0, 0, tab == TabRemoteAccess ? 777 : 785, 225);
    }
    form.Pages[page] = form.NestedPages[tab]->AddPage("TabSheet_" + std::to_string(page), caption);
    // A hidden page still exists and still receives its controls; only its tab is not shown.
    if (hidden) form.Pages[page]->SetTabVisible(false);
  };
#define TAB(tab, caption)
#define PAGE(page, tab, caption) addPage(page, tab, caption, false);
#define HIDDEN_PAGE(page, tab, caption) addPage(page, tab, caption, true);
#include "form1_pages.def"
#undef TAB
#undef PAGE
#undef HIDDEN_PAGE
}

// A control waiting for its place, with the page the control table puts it on.
struct TUnplaced {
  TControl* control;
  // The page the control table assigns; TakeControl refuses this control on any other page.
  TForm1Page page;
};
using TUnplacedControls = std::map<std::string, TUnplaced>;

void CreateSettingsControls(TForm1& form, TUnplacedControls& unplaced) {
  // Entries are keyed by control name, so a second control with the same name replaces the first
  // in the map.
  auto keep = [&unplaced](TControl* control, TForm1Page page) { unplaced[control->Name()] = {control, page}; };
// Each macro creates the control on its table page and sets its hint; the text, index and state
// arguments are not used by these expansions.
#define EDIT(name, page, length, text, hint)               \
  form.name = form.Pages[page]->Add<TEdit>(#name, length); \
  form.name->SetHint(hint);                                \
  keep(form.name, page);
#define LIST(name, page, items, index, hint)           \
  form.name = form.Pages[page]->Add<TComboBox>(#name); \
  form.name->AddItems(items);                          \
  form.name->SetHint(hint);                            \
  keep(form.name, page);
#define EDITABLE_LIST(name, page, items, index, hint)        \
  form.name = form.Pages[page]->Add<TComboBox>(#name, true); \
  form.name->AddItems(items);                                \
  form.name->SetHint(hint);                                  \
  keep(form.name, page);
// Unlike LIST, a SOURCE_LIST gets no items here.
#define SOURCE_LIST(name, page, items, index, hint)    \
  form.name = form.Pages[page]->Add<TComboBox>(#name); \
  form.name->SetHint(hint);                            \
  keep(form.name, page);
#define CHECK(name, page, caption, state, hint)                 \
  form.name = form.Pages[page]->Add<TCheckBox>(#name, caption); \
  form.name->SetHint(hint);                                     \
  keep(form.name, page);
#include "form1_controls.def"
#undef EDIT
#undef LIST
#undef EDITABLE_LIST
#undef SOURCE_LIST
#undef CHECK
  // The five RTC date and time edits start disabled.
  for (TEdit* edit : {form.Rtcyear, form.Rtcmonth, form.Rtcday, form.Rtchour, form.Rtcmin}) edit->SetEnabled(false);
  // The PC-time check box and the NTP check box both run UploadpctimeClick.
  form.Uploadpctime->OnClick = [&form](TObject* sender) { form.UploadpctimeClick(sender); };
  form.Ntp_enable->OnClick = [&form](TObject* sender) { form.UploadpctimeClick(sender); };
}

// Page buttons join the same unplaced map as the settings controls, so the placer handles both
// alike; each click lambda captures form by reference.
void CreatePageButtons(TForm1& form, TUnplacedControls& unplaced) {
#define BUTTON(name, page, caption, hint, handler)                                  \
  form.name = form.Pages[page]->Add<TButton>(#name, caption);                       \
  form.name->SetHint(hint);                                                         \
  form.name->OnClick = [&form](TObject* sender) { form.handler(sender); };          \
  unplaced[#name] = {form.name, page};
#include "form1_buttons.def"
#undef BUTTON
}

// Replaces only the first '#' with the number: "Path #" with 3 gives "Path 3"; text without '#'
// comes back unchanged.
std::string Numbered(const char* text, int number) {
  std::string result = text;
  const size_t mark = result.find('#');
  if (mark != std::string::npos) result.replace(mark, 1, std::to_string(number));
  return result;
}

// Places the blocks of one page; its label and group counters run across all blocks of the page,
// which keeps the generated names distinct on it.
class TPagePlacer {
 public:
  TPagePlacer(TTabSheet& page, TForm1Page pageId, TUnplacedControls& unplaced)
      : page_(page), pageId_(pageId), unplaced_(unplaced) {}

  // With a group caption the block gets its own group box and its items are placed inside it, else
  // straight on the page. Each item repeats once per row with number first+row and offset
  // row*pitch: first 1, pitch 25 and 3 rows give numbers 1, 2, 3 at offsets 0, 25, 50.
  void PlaceBlock(const TPlaceBlock& block) {
    TWinControl* container = &page_;
    if (block.group.caption) {
      const TGroupPlace& g = block.group;
      TGroupBox* group = page_.Add<TGroupBox>(page_.Name() + "_Group" + std::to_string(++groups_), g.caption);
      group->SetBounds(g.left, g.top, g.width, g.height);
      container = group;
    }
    for (int row = 0; row < block.rows; ++row) {
      for (const TPlace& item : block.items) {
        Place(*container, item, block.first + row, row * block.pitch);
      }
    }
  }

 private:
  void Place(TWinControl& container, const TPlace& item, int number, int down) {
    const std::string text = Numbered(item.text, number);
    const int top = item.top + down;
    if (item.kind == TPlaceKind::Control) {
      TControl* control = TakeControl(text);
      // Controls were created on the page, so one placed in a group box is reparented to the
      // group's client widget, and its bounds then count from the group.
      if (&container != &page_) control->Widget()->setParent(container.ClientWidget());
      control->SetBounds(item.left, top, item.width, item.height);
      return;
    }
    // Labels and notes are created here, never taken from the map, and named <page>_Label<n>.
    TLabel* label = container.Add<TLabel>(page_.Name() + "_Label" + std::to_string(++labels_), text);
    if (item.kind == TPlaceKind::Note) {
      label->SetWordWrap(true);
      // A note wraps its words and is autosized against the item's width.
      label->AutoSize(item.width);
    }
    // Only a Label drops by kLabelOffset; a Note keeps the item's top.
    const int labelTop = item.kind == TPlaceKind::Label ? top + kLabelOffset : top;
    label->SetBounds(item.left, labelTop, label->Width(), label->Height());
  }

  // Erasing the entry makes a second placement of the same name fail as unknown, and whatever is
  // still in the map after all tables is reported by PlacePageContents.
  TControl* TakeControl(const std::string& name) {
    const auto found = unplaced_.find(name);
    if (found == unplaced_.end()) throw std::logic_error("layout: " + name + " is unknown or placed twice");
    if (found->second.page != pageId_) throw std::logic_error("layout: " + name + " is placed on another page");
    TControl* control = found->second.control;
    unplaced_.erase(found);
    return control;
  }

  TTabSheet& page_;
  TForm1Page pageId_;
  TUnplacedControls& unplaced_;
  int labels_ = 0;
  int groups_ = 0;
};

// Walks the ten tabs in a fixed order and gives each page of a tab a fresh placer, so label and
// group counters restart at each page.
void PlacePageContents(TForm1& form, TUnplacedControls& unplaced) {
  const TTabPlaces* const tabs[] = {&RadioPlaces,        &DigipeaterPlaces, &BeaconsPlaces,   &NetworkPlaces,
                                    &AprsisPlaces,       &RtcPlaces,        &RemoteAccessPlaces,
                                    &TelemetryPlaces,    &WeatherPlaces,    &ExtInterfacesPlaces};
  for (const TTabPlaces* tab : tabs) {
    for (const TPagePlaces& page : *tab) {
      TPagePlacer placer(*form.Pages[page.page], page.page, unplaced);
      for (const TPlaceBlock& block : page.blocks) placer.PlaceBlock(block);
    }
  }
  // Only the first leftover name in the map's sorted order is reported.
  if (!unplaced.empty()) throw std::logic_error("layout: " + unplaced.begin()->first + " has no place");
}

void BuildLogAndProgress(TForm1& form) {
  form.Memo1 = form.Add<TMemo>("Memo1");
  form.Memo1->SetBounds(8, 320, 793, 73);
  form.ProgressBar1 = form.Add<TProgressBar>("ProgressBar1");
  form.ProgressBar1->SetBounds(0, 398, 802, 20);
}

void BuildMenu(TForm1& form) {
  form.MainMenu1 = form.CreateMainMenu("MainMenu1");
  form.Configuration1 = form.MainMenu1->AddMenu("Configuration1", "Configuration import/export");
  form.Savetofile1 = form.Configuration1->AddItem("Savetofile1", "Save to file");
  form.Readfromfile1 = form.Configuration1->AddItem("Readfromfile1", "Read from file");
  form.Remoteupdate1 = form.MainMenu1->AddMenu("Remoteupdate1", "Remote update");
  form.README1 = form.Remoteupdate1->AddItem("README1", "README!");
  form.Buildremoteupdatefile1 = form.Remoteupdate1->AddItem("Buildremoteupdatefile1", "Build remote update file");
  form.Savetofile1->OnClick = [&form](TObject* s) { form.Savetofile1Click(s); };
  form.Readfromfile1->OnClick = [&form](TObject* s) { form.Readfromfile1Click(s); };
  form.README1->OnClick = [&form](TObject* s) { form.README1Click(s); };
  form.Buildremoteupdatefile1->OnClick = [&form](TObject* s) { form.BuildRemoteUpdateFile1Click(s); };
  form.SetClientSize(802, 418);
}

void BuildFileDialogs(TForm1& form) {
  // The config save dialog proposes a default file name and adds the cfg extension when none is
  // typed.
  form.SaveDialog1 = std::make_unique<TSaveDialog>("pelnor.cfg", "Pelnor config files (*.cfg)|*.cfg");
  form.SaveDialog1->DefaultExt = "cfg";
  form.OpenDialog2 = std::make_unique<TOpenDialog>("", "Pelnor config files (*.cfg)|*.cfg");
  form.RUF_SaveDialog = std::make_unique<TSaveDialog>("vorivurivo.ruf", "Pelnor remote update files (*.ruf)|*.ruf");
}

}  // namespace

// Order matters: Pages[] must exist before controls are created on it, and every control and page
// button must be in the unplaced map before PlacePageContents, which throws on any left over. The
// map lives only for this call.
void BuildForm1Layout(TForm1& form) {
  BuildFrame(form);
  BuildConnectionGroup(form);
  BuildTabs(form);
  TUnplacedControls unplaced;
  CreateSettingsControls(form, unplaced);
  CreatePageButtons(form, unplaced);
  PlacePageContents(form, unplaced);
  BuildLogAndProgress(form);
  BuildMenu(form);
  BuildFileDialogs(form);
}
