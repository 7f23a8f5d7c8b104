/*
 * Test helper that talks to the X display over XCB. The constructor connects to the default
 * display and records the root window of the chosen screen. If the connection fails, FindWindow
 * returns nothing. Each query sends a request and waits for its reply, which Take wraps so it is
 * freed. FindWindow searches the window tree for a viewable window with an exact caption,
 * TransientFor reads a window's owner, and RequestClose sends the WM_DELETE_WINDOW message that a
 * close button sends.
 */
#include "x11_windows.h"

#include <cstdlib>
#include <memory>

namespace {

// XCB replies are allocated with malloc, so std::free releases them. A null reply stays an empty
// pointer.
template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
XcbReply<T> Take(T* reply) {
  return XcbReply<T>(reply, &std::free);
}

}  // namespace

TX11Display::TX11Display() {
  int screenNumber = 0;
  // A null display name makes xcb_connect use the DISPLAY environment variable and report the
  // screen it names.
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection)) {
    // xcb_connect returns a connection object even on error, and that object must still be
    // disconnected.
    xcb_disconnect(connection);
    return;
  }
  connection_ = connection;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // Steps the iterator screenNumber times to reach the screen the display name selected.
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  root_ = screens.data->root;
}

TX11Display::~TX11Display() {
  if (connection_) xcb_disconnect(connection_);
}

xcb_atom_t TX11Display::Atom(const char* name) {
  // An only_if_exists value of 0 makes the server create the atom if it is new. A failed request
  // gives XCB_ATOM_NONE.
  auto reply = Take(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::string(name).size()), name), nullptr));
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string TX11Display::Caption(xcb_window_t window) {
  // Tries _NET_WM_NAME first, then WM_NAME. Format 8 means byte data. At most 1024 32-bit units
  // (4096 bytes) are read.
  for (xcb_atom_t property : {Atom("_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
    auto reply = Take(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (reply && reply->format == 8 && xcb_get_property_value_length(reply.get()) > 0) {
      return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }
  }
  return {};
}

bool TX11Display::Viewable(xcb_window_t window) {
  auto reply =
      Take(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
  return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Depth-first search. A child is checked before the search goes into its subtree, and the search
// goes into children that are not viewable too.
std::optional<xcb_window_t> TX11Display::Search(xcb_window_t parent, const std::string& caption) {
  auto tree = Take(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr));
  if (!tree) return std::nullopt;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    if (Viewable(children[i]) && Caption(children[i]) == caption) return children[i];
    if (auto found = Search(children[i], caption)) return found;
  }
  return std::nullopt;
}

std::optional<xcb_window_t> TX11Display::FindWindow(const std::string& caption) {
  if (!connection_) return std::nullopt;
  return Search(root_, caption);
}

std::optional<xcb_window_t> TX11Display::TransientFor(xcb_window_t window) {
  auto reply = Take(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
      nullptr));
  // Requires 32-bit data at least one window id long (4 bytes).
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return std::nullopt;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool TX11Display::RequestClose(xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom("WM_PROTOCOLS");
  message.data.data32[0] = Atom("WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  // A checked send. With an empty event mask, the event goes to the client that created the
  // window.
  const xcb_void_cookie_t sent = xcb_send_event_checked(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                        reinterpret_cast<const char*>(&message));
  // An absent error reply means the server accepted the request, so true is returned.
  return !Take(xcb_request_check(connection_, sent));
}
