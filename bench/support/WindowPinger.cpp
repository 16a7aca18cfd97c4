/*
 * Times how long a window takes to answer a ping, over an X connection of its own. The constructor
 * first asks for the events of the root window, then finds the window and the atoms that a ping is
 * made of. `ping` sends one message and `awaitAnswer` takes the next client message for its
 * answer. Answers are not told apart, so pings must follow one another, from one thread at a time.
 */
#include "bench/support/WindowPinger.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <span>

namespace velquo::bench {
namespace {

constexpr int ANSWER_LIMIT_MS = 30'000;
/// Marks an event that another client has sent.
constexpr int SENT_BIT = 0x80;

template <typename Reply>
auto owned(Reply* reply) {
    // XCB allocates replies and events with malloc, and leaves it to the caller to free them. Null
    // is fine here: the deleter is not called for it.
    return std::unique_ptr<Reply, void (*)(void*)>{reply, std::free};
}

} // namespace

WindowPinger::WindowPinger(const QString& display)
    : connection_(xcb_connect(qPrintable(display), nullptr), xcb_disconnect) {
    // `xcb_connect` does not return null on failure, but a connection in an error state.
    if (xcb_connection_has_error(connection_.get()))
        throw std::runtime_error("Cannot open the display " + display.toStdString());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    // Answers are addressed to the root window.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), root, XCB_CW_EVENT_MASK, &mask);
    window_ = visibleChildOf(root);
    protocolsAtom_ = atom("WM_PROTOCOLS");
    pingAtom_ = atom("_NET_WM_PING");
}

Seconds WindowPinger::ping() {
    const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                             .format = 32,
                                             .window = window_,
                                             .type = protocolsAtom_,
                                             .data = {.data32 = {pingAtom_, XCB_CURRENT_TIME, window_}}};
    const auto start = std::chrono::steady_clock::now();
    // With an empty event mask, the X server delivers the message to the client that created the
    // window.
    xcb_send_event(connection_.get(), 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // XCB buffers requests. Without the flush the ping could stay here while `awaitAnswer` waits
    // for its answer.
    xcb_flush(connection_.get());
    awaitAnswer();
    return std::chrono::steady_clock::now() - start;
}

void WindowPinger::awaitAnswer() const {
    pollfd socket{.fd = xcb_get_file_descriptor(connection_.get()), .events = POLLIN};
    // The limit is for silence: any event that arrives starts it anew. A poll that a signal
    // interrupts returns -1 and is repeated.
    do {
        // The queue is emptied before each poll, because XCB may already have read the answer from
        // the socket, and poll would then not report it.
        while (const auto event = owned(xcb_poll_for_event(connection_.get()))) {
            if ((event->response_type & ~SENT_BIT) == XCB_CLIENT_MESSAGE)
                return;
        }
    } while (!xcb_connection_has_error(connection_.get()) && poll(&socket, 1, ANSWER_LIMIT_MS) != 0);
    throw std::runtime_error("The window does not answer");
}

std::uint32_t WindowPinger::atom(std::string_view name) const {
    // The 0 has the X server create an atom for a name that it does not know yet.
    const auto request = xcb_intern_atom(connection_.get(), 0, static_cast<std::uint16_t>(name.size()), name.data());
    return owned(xcb_intern_atom_reply(connection_.get(), request, nullptr))->atom;
}

std::uint32_t WindowPinger::visibleChildOf(std::uint32_t root) const {
    xcb_connection_t* const x = connection_.get();
    const auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr));
    for (const xcb_window_t child : std::span{xcb_query_tree_children(tree.get()), tree->children_len}) {
        const auto attributes = owned(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, child), nullptr));
        // A child that has gone since the tree was read has no attributes, and is passed over.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            return child;
    }
    throw std::runtime_error("The display shows no window");
}

} // namespace velquo::bench
