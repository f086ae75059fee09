// The saver's picture drawn through GDI into a bitmap and read at the same pixels as the Qt
// canvas's test (FramePixels.h): the worked example's rings, hand and discs, the preview frame,
// the stars' font, and every GDI object of a frame released by its end.

#include "../saver/FramePixels.h"

#include "canvas/win32/GdiCanvas.h"
#include "saver/SaverFrame.h"
#include "saver/SaverPaint.h"
#include "saver/win32/SaverPicture.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace cv;
using namespace cv::saver;

namespace {

// A 32-bit bitmap selected into a memory device context, filled with magenta, so that what the
// picture leaves out shows.
class TBitmap {
public:
    TBitmap(int width, int height) : Width(width), Height(height), Dc(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        Bitmap = CreateDIBSection(Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        REQUIRE(Bitmap != nullptr);
        Bits = static_cast<const unsigned char*>(bits);
        Previous = SelectObject(Dc, Bitmap);
        const RECT all{0, 0, width, height};
        const HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
        FillRect(Dc, &all, magenta);
        DeleteObject(magenta);
    }
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    ~TBitmap() {
        SelectObject(Dc, Previous);
        DeleteObject(Bitmap);
        DeleteDC(Dc);
    }

    // In the TColor layout, read from the bitmap's memory (blue, green, red, unused).
    test::TPixelColor At(int x, int y) const {
        GdiFlush();
        const unsigned char* p = Bits + (static_cast<std::size_t>(y) * Width + x) * 4;
        return test::Rgb(p[2], p[1], p[0]);
    }
    int Count(test::TPixelColor color) const {
        int n = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                n += At(x, y) == color;
        return n;
    }

    const int Width;
    const int Height;
    const HDC Dc;

private:
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Previous = nullptr;
    const unsigned char* Bits = nullptr;
};

TFrameInput Input(int width, int height, bool preview = false, bool star = false) {
    TFrameInput input;
    input.Settings = TSaverSettings{cv::TLanguage::English, star, "Anna", EncodeDateTime(2000, 1, 1)};
    input.Now = EncodeDateTime(2000, 1, 1);
    input.Width = width;
    input.Height = height;
    input.Preview = preview;
    input.SiteText = "LUMIVARA";
    input.StarSeed = 4711;
    return input;
}

void Paint(TBitmap& bitmap, const TFrameInput& input) {
    TGdiCanvas canvas(bitmap.Dc, bitmap.Width, bitmap.Height);
    SaverPaint(canvas, ComputeFrame(input));
}

// "*" as plain GDI draws it at (0, 0) on the ground in the star colour: in the device context's
// own font (no face given) or in the face given, 11 pixels high as the canvas's fonts are. The
// cell's pixels row by row, true where the star is (its edges may be smoothed into the ground).
struct TGlyph {
    SIZE Cell{};
    std::vector<bool> Lit;
};

TGlyph StarGlyph(const wchar_t* face) {
    TBitmap bitmap(64, 64);
    const RECT all{0, 0, bitmap.Width, bitmap.Height};
    const HBRUSH ground = CreateSolidBrush(GroundColor);
    FillRect(bitmap.Dc, &all, ground);
    DeleteObject(ground);
    const HFONT font = face == nullptr ? nullptr
                                       : CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                     DEFAULT_PITCH, face);
    const HGDIOBJ previous = font != nullptr ? SelectObject(bitmap.Dc, font) : nullptr;
    TGlyph glyph;
    GetTextExtentPoint32W(bitmap.Dc, L"*", 1, &glyph.Cell);
    SetBkMode(bitmap.Dc, TRANSPARENT);
    SetTextColor(bitmap.Dc, StarColor);
    TextOutW(bitmap.Dc, 0, 0, L"*", 1);
    for (int y = 0; y < glyph.Cell.cy; ++y)
        for (int x = 0; x < glyph.Cell.cx; ++x)
            glyph.Lit.push_back(bitmap.At(x, y) != test::Ground);
    if (font != nullptr) {
        SelectObject(bitmap.Dc, previous);
        DeleteObject(font);
    }
    return glyph;
}

} // namespace

TEST_CASE("the stars are in the drawing surface's own font, the one no font was chosen for") {
    const TGlyph own = StarGlyph(nullptr);
    REQUIRE(own.Cell.cx > 0);
    // Else the test could not tell the two apart.
    REQUIRE(StarGlyph(L"Tahoma").Lit != own.Lit);

    const TFrameInput input = Input(1024, 768, false, true);
    const TFrame frame = ComputeFrame(input);
    REQUIRE(frame.Stars.size() == 21);
    TBitmap withStars(1024, 768);
    Paint(withStars, input);
    TBitmap without(1024, 768);
    Paint(without, Input(1024, 768));

    // Each star that no other star and nothing drawn later covers, read cell by cell.
    int seen = 0;
    for (const TDialPoint& star : frame.Stars) {
        const auto neighbour = [&](const TDialPoint& other) {
            return &other != &star && std::abs(other.X - star.X) < own.Cell.cx && std::abs(other.Y - star.Y) < own.Cell.cy;
        };
        if (star.X + own.Cell.cx > 1024 || star.Y + own.Cell.cy > 768 ||
            std::any_of(frame.Stars.begin(), frame.Stars.end(), neighbour))
            continue;
        bool free = true;
        for (int y = 0; y < own.Cell.cy && free; ++y)
            for (int x = 0; x < own.Cell.cx && free; ++x)
                free = without.At(star.X + x, star.Y + y) == test::Ground;
        if (!free)
            continue;
        CAPTURE(star.X);
        CAPTURE(star.Y);
        std::vector<bool> lit;
        for (int y = 0; y < own.Cell.cy; ++y)
            for (int x = 0; x < own.Cell.cx; ++x)
                lit.push_back(withStars.At(star.X + x, star.Y + y) != test::Ground);
        CHECK(lit == own.Lit);
        ++seen;
    }
    CHECK(seen >= 5);
}

TEST_CASE("the worked example's frame through GDI, at the pixels the Qt picture is read at") {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{1367, 769}}) {
        CAPTURE(width);
        CAPTURE(height);
        TBitmap bitmap(width, height);
        Paint(bitmap, Input(width, height));
        for (const test::TExpectedPixel& p : test::WorkedExamplePixels(width, height)) {
            CAPTURE(p.What);
            CAPTURE(p.X);
            CAPTURE(p.Y);
            CHECK(bitmap.At(p.X, p.Y) == p.Color);
        }
        // The ground is a rectangle with the default pen: a black line around the edges.
        CHECK(bitmap.At(width - 1, height / 2) == test::Rgb(0, 0, 0));
        CHECK(bitmap.At(width - 2, height / 2) == test::Ground);
        CHECK(bitmap.At(0, height / 2 + 50) == test::Rgb(0, 0, 0));
        CHECK(bitmap.At(1, height / 2 + 50) == test::Ground);
        // Nothing of the window is left unpainted.
        CHECK(bitmap.Count(test::Rgb(255, 0, 255)) == 0);
    }
}

TEST_CASE("the preview frame: ground, dial and the product word only") {
    for (const auto& [width, height] : {std::pair{152, 112}, std::pair{640, 540}}) {
        CAPTURE(width);
        TBitmap bitmap(width, height);
        Paint(bitmap, Input(width, height, true));
        CHECK(bitmap.At(1, 1) == test::Ground);
        CHECK(bitmap.At(width / 2, height / 2 + 40) == DialColor);
        for (const test::TPixelColor absent : {test::Green, test::Yellow, test::Red, test::MeridianColors[3],
                                               test::MeridianColors[9], StarColor, CornerTextColor})
            CHECK(bitmap.Count(absent) == 0);
        CHECK(bitmap.Count(test::White) > 0);
    }
}

// The saver's program paints through PaintSaverPicture: the frame laid out for the window.
void PaintFitted(TBitmap& bitmap, TFrameInput input) {
    PaintSaverPicture(bitmap.Dc, bitmap.Width, bitmap.Height, [&input](int width, int height) {
        input.Width = width;
        input.Height = height;
        return ComputeFrame(input);
    });
}

TEST_CASE("in a window too small for the picture's places the whole picture stays inside, as the Qt saver "
          "lays it out") {
    for (const cv::TLanguage language : {cv::TLanguage::English, cv::TLanguage::Russian})
        for (const auto& [width, height] :
             {std::pair{640, 480}, std::pair{1024, 768}, std::pair{1600, 400}}) {
            CAPTURE(static_cast<int>(language));
            CAPTURE(width);
            CAPTURE(height);
            // Noon: several meridians in their good zone, with their three lines of advice. A full
            // frame fills a screen or a window given to /s; the display settings' pane gets the
            // preview frame (below).
            TFrameInput input = Input(width, height);
            input.Settings.Language = language;
            input.Now = EncodeDateTime(2024, 3, 15, 12, 0);
            TBitmap bitmap(width, height);
            PaintFitted(bitmap, input);
            // The ground's outline is the outermost ring, a pixel further in where the picture is
            // scaled down; the ring inside that is ground: nothing drawn runs out of the window.
            int outside = 0;
            for (int x = 2; x < width - 2; ++x)
                outside += (bitmap.At(x, 2) != test::Ground) + (bitmap.At(x, height - 3) != test::Ground);
            for (int y = 2; y < height - 2; ++y)
                outside += (bitmap.At(2, y) != test::Ground) + (bitmap.At(width - 3, y) != test::Ground);
            CHECK(outside == 0);
            CHECK(bitmap.Count(DialColor) > 0);
            CHECK(bitmap.Count(CornerTextColor) > 0);
            CHECK(bitmap.Count(test::Rgb(255, 0, 255)) == 0);
        }
}

TEST_CASE("the preview in the display settings' pane: ground, dial and product word inside it") {
    TFrameInput input = Input(152, 112, true);
    input.Now = EncodeDateTime(2024, 3, 15, 12, 0);
    TBitmap bitmap(152, 112);
    PaintFitted(bitmap, input);
    int outside = 0;
    for (int x = 2; x < 150; ++x)
        outside += (bitmap.At(x, 2) != test::Ground) + (bitmap.At(x, 109) != test::Ground);
    for (int y = 2; y < 110; ++y)
        outside += (bitmap.At(2, y) != test::Ground) + (bitmap.At(149, y) != test::Ground);
    CHECK(outside == 0);
    CHECK(bitmap.Count(DialColor) > 0);
    CHECK(bitmap.Count(test::White) > 0);
}

TEST_CASE("where the picture's places fit, the laid-out picture is the designed one") {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{2560, 1600}}) {
        CAPTURE(width);
        TBitmap designed(width, height);
        Paint(designed, Input(width, height));
        TBitmap fitted(width, height);
        PaintFitted(fitted, Input(width, height));
        int differ = 0;
        for (int y = 0; y < height; y += 3)
            for (int x = 0; x < width; x += 3)
                differ += designed.At(x, y) != fitted.At(x, y);
        CHECK(differ == 0);
        for (const test::TExpectedPixel& p : test::WorkedExamplePixels(width, height)) {
            CAPTURE(p.What);
            CHECK(fitted.At(p.X, p.Y) == p.Color);
        }
    }
}

TEST_CASE("a frame releases every pen, brush and font it made, and hands the device back as it was") {
    TBitmap bitmap(200, 200);
    const HGDIOBJ pen = GetCurrentObject(bitmap.Dc, OBJ_PEN);
    const HGDIOBJ brush = GetCurrentObject(bitmap.Dc, OBJ_BRUSH);
    const HGDIOBJ font = GetCurrentObject(bitmap.Dc, OBJ_FONT);
    // A frame makes a few hundred objects. Kept, these frames would fill the process's table of
    // GDI objects (about 180 frames fill Wine's), and no pen could be made after them.
    for (int k = 0; k < 250; ++k)
        Paint(bitmap, Input(200, 200));
    const HPEN another = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    CHECK(another != nullptr);
    DeleteObject(another);
    CHECK(GetCurrentObject(bitmap.Dc, OBJ_PEN) == pen);
    CHECK(GetCurrentObject(bitmap.Dc, OBJ_BRUSH) == brush);
    CHECK(GetCurrentObject(bitmap.Dc, OBJ_FONT) == font);
}

TEST_CASE("the template font is the largest Tahoma whose cell fits") {
    TBitmap bitmap(10, 10);
    TGdiCanvas canvas(bitmap.Dc, 10, 10);
    for (const int cell : {15, 20, 35, 60}) {
        CAPTURE(cell);
        canvas.Font = TemplateFont(canvas, cell);
        CHECK(canvas.Font.Name == "Tahoma");
        CHECK(canvas.TextHeight("0") <= cell);
        canvas.Font.Height += 1;
        CHECK(canvas.TextHeight("0") > cell);
    }
}

