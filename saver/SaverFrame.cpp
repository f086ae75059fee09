/*
 * Computes a frame from the settings, the moment and the window size. ComputeFrame fills the size,
 * centre, stars and title first, and a preview ends there with the other members at their
 * defaults. For a full frame, the day angles of today and of the birth give each meridian's
 * amplitude, and the amplitude gives its period pairs, ring arcs and disc. The hand and the
 * remaining texts come last.
 */
#include "saver/SaverFrame.h"

#include "model/MeridianTables.h"
#include "saver/SaverTexts.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace cv::saver {

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string FourDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

std::vector<TDialPoint> Stars(const TFrameInput& input) {
    std::vector<TDialPoint> stars;
    // The distributions below need an upper bound of at least 0, so a window without area gets no
    // stars.
    if (!input.Settings.Star || input.Preview || input.Width <= 0 || input.Height <= 0)
        return stars;
    std::mt19937 random(input.StarSeed);
    std::uniform_int_distribution<int> x(0, input.Width - 1);
    std::uniform_int_distribution<int> y(0, input.Height - 1);
    for (int k = 0; k < StarCount; ++k) {
        // Both coordinates come from one engine, so the order of the draws decides where the stars
        // fall: x first, then y.
        const int sx = x(random);
        stars.push_back({sx, y(random)});
    }
    return stars;
}

} // namespace

std::vector<TRingArc> RingArcs(const TPeriodPair& p3, const TPeriodPair& p4) {
    // Start is the later time of an arc. With p3 From 900, To 540 and p4 From 780, To 660, the
    // arcs are 660 to 540 and 900 to 780, and the time between 660 and 780 stays open.
    if (p4.From > 0)
        return {{p4.To, p3.To}, {p3.From, p4.From}};
    if (p3.From > 0)
        return {{p3.From, p3.To}};
    return {};
}

TColor MeridianColor(int i) {
    const SaverMeridianRow& row = SaverMeridians[static_cast<std::size_t>(i)];
    return RGBColor(row.Red, row.Green, row.Blue);
}

TDialPoint MinutePoint(int cx, int cy, int r, int minute) {
    // Minute 0 gives -Pi / 2, the left end; minute 360 gives -Pi, where the cosine is -1 and the
    // point lies at the top. The sum with the centre is cut to whole pixels here, while DiscCentre
    // cuts the offset alone: 100 - 10.5 becomes 89 here and 90 there.
    const auto b = static_cast<float>(-Pi / 2 - minute * 2 * Pi / MinutesPerDay);
    return {static_cast<int>(cx + r * std::sin(static_cast<long double>(b))),
            static_cast<int>(cy + r * std::cos(static_cast<long double>(b)))};
}

TDialPoint DiscCentre(int cx, int cy, int i) {
    // One meridian is a twelfth of the circle. Meridian 2 gives Pi, the top; 5 gives Pi / 2, the
    // right; 8 gives 0, the bottom; 11 gives -Pi / 2, the left.
    const long double c = (11 - i) * Pi / 6 - Pi / 2;
    return {cx + static_cast<int>(DiscOrbit * std::sin(c)), cy + static_cast<int>(DiscOrbit * std::cos(c))};
}

std::string DateText(TDateTime t, TLanguage language) {
    const DateTimeParts p = DecodeDateTime(t);
    return TwoDigits(p.Day) + " " + std::string(MonthAbbreviation(p.Month, language)) + " " +
           FourDigits(p.Year);
}

std::string TimeText(TDateTime t, const std::string& separator) {
    const DateTimeParts p = DecodeDateTime(t);
    return TwoDigits(p.Hour) + separator + TwoDigits(p.Minute);
}

std::string UserText(const std::string& user, TDateTime birth, const std::string& separator) {
    const DateTimeParts p = DecodeDateTime(birth);
    return user + ", " + TwoDigits(p.Day) + "." + TwoDigits(p.Month) + "." + FourDigits(p.Year) + " " +
           TimeText(birth, separator);
}

TFrame ComputeFrame(const TFrameInput& input) {
    TFrame f;
    const TSaverSettings& s = input.Settings;
    f.Preview = input.Preview;
    f.Language = s.Language;
    f.Width = input.Width;
    f.Height = input.Height;
    f.Cx = input.Width / 2;
    f.Cy = input.Height / 2;
    f.Stars = Stars(input);
    // The preview pane shows only the dial and the product's name, as the full picture's title.
    f.TitleText = SaverTexts(s.Language).Title;
    if (f.Preview)
        return f;

    const float today = DayAngle(input.Now);
    const float birth = DayAngle(s.Birth);
    const int minute = MinuteOfTheDay(input.Now);
    for (int i = 0; i < MeridianCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        f.Amplitudes[k] = Amplitude(i, today, birth);
        const TPeriodBounds bounds = ComputePeriodBounds(i, f.Amplitudes[k]);
        f.Pair3[k] = bounds.Pairs[3];
        f.Pair4[k] = bounds.Pairs[4];
        f.Arcs[k] = RingArcs(f.Pair3[k], f.Pair4[k]);

        TDisc& disc = f.Discs[k];
        disc.Meridian = i;
        disc.Centre = DiscCentre(f.Cx, f.Cy, i);
        disc.Percent = ActivityAt(i, minute, f.Amplitudes[k]);
        disc.ZoneColor = ZoneColor(disc.Percent, GoodZoneColor, SoSoZoneColor, BadZoneColor);
        disc.ShowsAdviceText = ZoneOf(disc.Percent) == TZone::Good;
        // Discs 3 to 7 stand right of the centre, so their texts go outward to the right. Discs 2
        // and 8, straight above and below it, count with the left side.
        disc.TextsLeft = i < 3 || i > 7;
    }
    f.HandMinute = minute;
    f.HandEnd = MinutePoint(f.Cx, f.Cy, DialRadius, minute);

    f.DateText = DateText(input.Now, s.Language);
    f.TimeText = TimeText(input.Now, input.TimeSeparator);
    if (input.HandlesKeys)
        f.CloseText = SaverTexts(s.Language).Close;
    f.UserText = UserText(s.User, s.Birth, input.TimeSeparator);
    // Without a web site the corner names the product, in the picture's language like the title.
    f.SiteText = input.SiteText == EnglishSaverTexts.Title ? f.TitleText : input.SiteText;
    return f;
}

} // namespace cv::saver
