// Foreign windows on X11, through a connection of their own to the display: the picture is sent
// with PutImage in bands that fit the server's largest request, and the window's Expose,
// ConfigureNotify and DestroyNotify events come to this connection alone, so selecting them
// changes nothing for the window's owner.

#include "platform/qt/ForeignWindow.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace cv::platform {

namespace {

// xcb hands out replies and events as malloc'ed blocks, so they go back through free, not delete.
template <typename T> struct TFree {
    void operator()(T* p) const { std::free(p); }
};
template <typename T> using TReply = std::unique_ptr<T, TFree<T>>;

// Applies to a failed connection as well: xcb_connect returns an object even then, and it still
// has to be disconnected.
struct TConnectionClose {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using TConnection = std::unique_ptr<xcb_connection_t, TConnectionClose>;

// How the window's pixels lie in memory: bits per pixel, the colour masks and the byte order.
struct TPixelFormat {
    // Both counts are in bits, and each row in memory is padded to a multiple of ScanlinePad.
    // FormatOf replaces these defaults with what the server reports.
    int BitsPerPixel = 32;
    int ScanlinePad = 32;
    std::uint32_t RedMask = 0xFF0000;
    std::uint32_t GreenMask = 0x00FF00;
    std::uint32_t BlueMask = 0x0000FF;
    bool MostSignificantFirst = false;
};

// Fits an 8-bit channel into the bits of its mask by dropping the low bits the mask has no room
// for. With the 5-6-5 green mask 0x07E0, shift is 5 and bits is 6, so 200 becomes 200 >> 2 = 50,
// then 50 << 5 = 0x0640. An empty mask returns early, since its shift would be 32, which is
// undefined for a 32-bit value.
std::uint32_t Place(int channel, std::uint32_t mask) {
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const auto value = static_cast<std::uint32_t>(channel) >> std::max(0, 8 - bits);
    return (value << shift) & mask;
}

// The screens form a list without random access, so number counts down while the iterator
// advances. Null when the display has fewer screens than that.
xcb_screen_t* ScreenNumber(xcb_connection_t* c, int number) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; it.rem > 0; --number, xcb_screen_next(&it))
        if (number == 0)
            return it.data;
    return nullptr;
}

// Needs two lookups in the server's set-up data: the depth gives the size and padding of a pixel,
// the visual gives the colour masks. Empty when either is not found or is a kind Pixels cannot
// write.
std::optional<TPixelFormat> FormatOf(xcb_connection_t* c, std::uint8_t depth, xcb_visualid_t visual) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    TPixelFormat format;
    format.MostSignificantFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    bool hasFormat = false;
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f))
        if (f.data->depth == depth) {
            format.BitsPerPixel = f.data->bits_per_pixel;
            format.ScanlinePad = f.data->scanline_pad;
            hasFormat = true;
        }
    // Pixels writes whole bytes, so only pixels of 2, 3 or 4 bytes are accepted.
    if (!hasFormat || (format.BitsPerPixel != 16 && format.BitsPerPixel != 24 && format.BitsPerPixel != 32))
        return std::nullopt;
    for (xcb_screen_iterator_t s = xcb_setup_roots_iterator(setup); s.rem > 0; xcb_screen_next(&s))
        for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(s.data); d.rem > 0;
             xcb_depth_next(&d))
            for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem > 0;
                 xcb_visualtype_next(&v))
                if (v.data->visual_id == visual) {
                    // In the other visual classes a pixel is an index into a colour map or a grey
                    // level, not three masked channels, so the masks would mean nothing.
                    if (v.data->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
                        v.data->_class != XCB_VISUAL_CLASS_DIRECT_COLOR)
                        return std::nullopt;
                    format.RedMask = v.data->red_mask;
                    format.GreenMask = v.data->green_mask;
                    format.BlueMask = v.data->blue_mask;
                    return format;
                }
    return std::nullopt;
}

// The rows from first to first + count of the picture in the window's pixel format.
std::vector<std::uint8_t> Pixels(const QImage& picture, const TPixelFormat& format, int first, int count,
                                 int rowBytes) {
    // Zero-filled, so the padding at the end of each row has a defined value.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(count), 0);
    const int bytes = format.BitsPerPixel / 8;
    for (int y = 0; y < count; ++y) {
        // Reading the row as QRgb is right only for 32-bit pictures; Show converts each picture to
        // Format_RGB32 before it gets here.
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(first + y));
        std::uint8_t* out = data.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rowBytes);
        for (int x = 0; x < picture.width(); ++x, out += bytes) {
            const QRgb rgb = row[x];
            // In 32-bit pixels the bits outside the three masks are set to 1. With the usual masks
            // that is 0xFF000000, which makes the pixel opaque where the window's visual uses
            // those bits as alpha.
            const std::uint32_t value =
                Place(qRed(rgb), format.RedMask) | Place(qGreen(rgb), format.GreenMask) |
                Place(qBlue(rgb), format.BlueMask) |
                (format.BitsPerPixel == 32 ? ~(format.RedMask | format.GreenMask | format.BlueMask) : 0u);
            for (int b = 0; b < bytes; ++b) {
                // Puts the bytes in the server's order, whatever this machine's own is. For the
                // value 0xFF112233 the bytes are 33 22 11 FF when the least significant comes
                // first, and FF 11 22 33 otherwise.
                const int at = format.MostSignificantFirst ? bytes - 1 - b : b;
                out[at] = static_cast<std::uint8_t>(value >> (8 * b));
            }
        }
    }
    return data;
}

} // namespace

struct TForeignWindow::TState {
    // Declared before Notifier, and so destroyed after it: the notifier watches this connection's
    // socket and must be gone before the socket closes.
    TConnection Connection;
    xcb_window_t Window = 0;
    xcb_gcontext_t Gc = 0;
    std::uint8_t Depth = 0;
    TPixelFormat Format;
    QSize SizeValue;
    // The last picture shown, kept in Format_RGB32 so that an Expose event can be answered without
    // asking the owner.
    QImage Picture;
    std::unique_ptr<QSocketNotifier> Notifier;
    // Set by ReadEvents and not cleared again; from then on nothing more is sent to the window.
    bool IsGone = false;
};

// Expects a state whose Connection is already open, as Open prepares it. From here on, events
// arrive through the Qt event loop of the thread that made the object.
TForeignWindow::TForeignWindow(std::unique_ptr<TState> state) : State(std::move(state)) {
    State->Notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(State->Connection.get()),
                                                        QSocketNotifier::Read);
    connect(State->Notifier.get(), &QSocketNotifier::activated, this, [this] { ReadEvents(); });
}

TForeignWindow::~TForeignWindow() {
    // Once the window or the connection is gone no request is sent; closing the connection
    // releases what the server still holds for it.
    if (State->Gc != 0 && !State->IsGone) {
        xcb_free_gc(State->Connection.get(), State->Gc);
        xcb_flush(State->Connection.get());
    }
}

std::unique_ptr<TForeignWindow> TForeignWindow::Open(std::optional<TNativeWindowId> id, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return std::unique_ptr<TForeignWindow>();
    };
    int screenNumber = 0;
    // A connection separate from Qt's own. Until it is moved into the state, each early return
    // below closes it.
    TConnection connection(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return fail(QStringLiteral("cannot open the X display (is DISPLAY set?)"));

    xcb_window_t window = 0;
    if (id) {
        // X ids have 32 bits and 0 means no window. Without the upper check, the cast would cut
        // 0x100000000 down to 0.
        if (*id == 0 || *id > 0xFFFFFFFFu)
            return fail(QStringLiteral("0x%1 is not an X window id").arg(*id, 0, 16));
        window = static_cast<xcb_window_t>(*id);
    } else {
        const xcb_screen_t* screen = ScreenNumber(c, screenNumber);
        if (screen == nullptr)
            return fail(QStringLiteral("the X display has no screen %1").arg(screenNumber));
        window = screen->root;
    }

    // Both requests wait for the server's answer. For an id that names no window the reply is
    // null, which is how a wrong id is noticed.
    const TReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const TReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!geometry || !attributes)
        return fail(QStringLiteral("there is no X window 0x%1").arg(window, 0, 16));
    const std::optional<TPixelFormat> format = FormatOf(c, geometry->depth, attributes->visual);
    if (!format)
        return fail(QStringLiteral("the X window 0x%1 has a color format this program cannot draw in")
                        .arg(window, 0, 16));

    // Only this connection's interest in the window changes; its owner's stays as it was.
    const std::uint32_t events = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &events);
    auto state = std::make_unique<TState>();
    // The id is chosen on this side and the context is created for the window itself, because
    // PutImage demands a context of the same root and depth as its target.
    state->Gc = xcb_generate_id(c);
    xcb_create_gc(c, state->Gc, window, 0, nullptr);
    xcb_flush(c);

    state->Connection = std::move(connection);
    state->Window = window;
    state->Depth = geometry->depth;
    state->Format = *format;
    state->SizeValue = QSize(geometry->width, geometry->height);
    std::unique_ptr<TForeignWindow> result(new TForeignWindow(std::move(state)));
    return result;
}

// Opens a connection for this one question and closes it on return, so it works without any
// TForeignWindow.
std::optional<TNativeWindowId> TForeignWindow::ActiveWindow() {
    int screenNumber = 0;
    TConnection connection(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return std::nullopt;
    if (const xcb_screen_t* screen = ScreenNumber(c, screenNumber)) {
        // The 1 in the request asks for the atom only if it already exists; if no program has used
        // the name, the reply carries XCB_ATOM_NONE and the keyboard focus decides. The length
        // leaves out the closing zero.
        static constexpr char name[] = "_NET_ACTIVE_WINDOW";
        const TReply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr));
        if (atom && atom->atom != XCB_ATOM_NONE) {
            const TReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
                c, xcb_get_property(c, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
            // One window id is 4 bytes; a property that is absent or of another type yields a
            // different length.
            if (property && xcb_get_property_value_length(property.get()) == 4) {
                xcb_window_t window = 0;
                std::memcpy(&window, xcb_get_property_value(property.get()), sizeof window);
                // Zero means that the window manager has no active window, so the focus is tried
                // next.
                if (window != 0)
                    return window;
            }
        }
    }
    const TReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // The values 0 (none) and 1 (pointer root) are special focus states, not windows.
    if (focus && focus->focus > XCB_INPUT_FOCUS_POINTER_ROOT)
        return focus->focus;
    return std::nullopt;
}

TNativeWindowId TForeignWindow::Id() const {
    return State->Window;
}
QSize TForeignWindow::Size() const {
    return State->SizeValue;
}

void TForeignWindow::Show(const QImage& picture) {
    // A null picture stays null, and PutPicture then sends nothing, now or on a later Expose.
    State->Picture = picture.convertToFormat(QImage::Format_RGB32);
    PutPicture();
    // Talking to the server can make xcb read waiting events from the socket into its own queue.
    // The notifier sees only the socket, so those events would lie unnoticed until more data came;
    // they are fetched here.
    ReadEvents();
}

void TForeignWindow::PutPicture() {
    if (State->IsGone || State->Picture.isNull())
        return;
    xcb_connection_t* c = State->Connection.get();
    const TPixelFormat& format = State->Format;
    const int width = std::min(State->Picture.width(), 0xFFFF);
    const int pad = std::max(8, format.ScanlinePad);
    // Rounds the row up to the server's padding. A width of 101 at 24 bits with a pad of 32 gives
    // (2424 + 31) / 32 = 76 units of 4 bytes, so 304 bytes for 303 bytes of pixels.
    const int rowBytes = (width * format.BitsPerPixel + pad - 1) / pad * (pad / 8);
    // The largest request in bytes, less the request's own header.
    const auto largest = static_cast<long long>(xcb_get_maximum_request_length(c)) * 4 - 64;
    // The server states its limit in units of 4 bytes. A limit of 65535 units leaves 262076 bytes,
    // so rows of 7680 bytes go 34 to a band, and a picture 1080 rows high takes 32 bands, the last
    // with 26 rows. At least one row is sent each time, or the loop would not advance.
    const int rowsPerBand = static_cast<int>(std::max(1LL, largest / std::max(1, rowBytes)));
    const int height = std::min(State->Picture.height(), 0xFFFF);
    for (int top = 0; top < height; top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, height - top);
        // Converted band by band, so only one band's copy is in memory at a time.
        const std::vector<std::uint8_t> data = Pixels(State->Picture, format, top, rows, rowBytes);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, State->Window, State->Gc,
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(rows), 0,
                      static_cast<std::int16_t>(top), 0, State->Depth,
                      static_cast<std::uint32_t>(data.size()), data.data());
    }
    xcb_flush(c);
}

// Empties the queue first and acts afterwards, so a burst of events leads to one redraw or one
// signal. Runs from the notifier and at the end of Show.
void TForeignWindow::ReadEvents() {
    if (State->IsGone)
        return;
    xcb_connection_t* c = State->Connection.get();
    bool expose = false;
    std::optional<QSize> resized;
    while (const TReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
        // The top bit only marks events that another client sent with SendEvent; it is masked off
        // so that those count too.
        switch (event->response_type & 0x7F) {
        case XCB_EXPOSE:
            expose = true;
            break;
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event.get());
            if (configure->window == State->Window) {
                const QSize size(configure->width, configure->height);
                // ConfigureNotify also comes when the window merely moves, hence the comparison.
                // Of several sizes in one burst the last is reported, and Size() already returns
                // it when Resized is emitted.
                if (size != State->SizeValue)
                    resized = State->SizeValue = size;
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window == State->Window)
                State->IsGone = true;
            break;
        default:
            break;
        }
    }
    // A lost connection also ends the loop above with a null event, so it has to be told apart
    // from an empty queue.
    if (xcb_connection_has_error(c))
        State->IsGone = true;
    if (State->IsGone) {
        // A closed socket stays readable and would wake the notifier without end. IsGone makes
        // later calls return at the top, so Gone is emitted once.
        State->Notifier->setEnabled(false);
        emit Gone();
        return;
    }
    // After a change of size the old picture is not sent again, even if an Expose came too; a new
    // one is left to the receiver of Resized.
    if (resized)
        emit Resized(*resized);
    else if (expose)
        PutPicture();
}

} // namespace cv::platform
