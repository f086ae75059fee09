/*
 * Works out at which minutes of the day each meridian can reach each tip band and each lucky point
 * can lie, and prints such sets as ranges. ComputeTextHours goes through pairs of birth day and
 * date, keeping the smallest and largest amplitude of each meridian and marking lucky-point
 * minutes as they turn up. The bands are filled in afterwards, as they need the final extremes.
 * The other functions turn a band or a minute set into text and share no state.
 */
#include "TextHours.h"

#include "model/ActivityModel.h"
#include "model/DateTime.h"

#include <algorithm>

namespace cv {

TTextHours ComputeTextHours(int birthStepDays) {
    TTextHours hours;
    const TDateTime firstDay = EncodeDateTime(2023, 1, 1);
    const int days = DaysInAYear(2023);
    // The percent at a minute never falls as the amplitude grows, so the bands a meridian can
    // reach at a minute are those between its percents for the smallest and largest amplitude.
    std::array<float, MeridianCount> lowest{};
    std::array<float, MeridianCount> highest{};
    // The scan can only lower these values, so they must start high, while highest starts from
    // zeros and can only rise.
    lowest.fill(2.0f);
    for (int birthDay = 0; birthDay < days; ++birthDay) {
        const float birthAngle = DayAngle(IncDay(firstDay, birthDay));
        for (int day = 0; day < days; ++day) {
            const float dateAngle = DayAngle(IncDay(firstDay, day));
            for (std::size_t i = 0; i < MeridianCount; ++i) {
                const float amplitude = Amplitude(static_cast<int>(i), dateAngle, birthAngle);
                lowest[i] = std::min(lowest[i], amplitude);
                highest[i] = std::max(highest[i], amplitude);
            }
            // The amplitudes above have already been taken for this pair, so the step thins out
            // only the lucky points. With a step of 7 they are computed for birthDay 0, 7, 14 and
            // so on. The step must not be 0, as it divides here.
            if (birthDay % birthStepDays != 0)
                continue;
            for (const TLuckyPoint& p : ComputeLuckyPoints(dateAngle, birthAngle))
                hours.Points[static_cast<std::size_t>(p.Dominate)][static_cast<std::size_t>(p.Meridian)].set(
                    static_cast<std::size_t>(p.Minute));
        }
    }
    for (std::size_t i = 0; i < MeridianCount; ++i)
        for (int m = 0; m < MinutesPerDay; ++m) {
            const int from = TipBand(ActivityAt(static_cast<int>(i), m, lowest[i]));
            const int to = TipBand(ActivityAt(static_cast<int>(i), m, highest[i]));
            for (int band = from; band <= to; ++band)
                hours.Bands[i][static_cast<std::size_t>(band)].set(static_cast<std::size_t>(m));
        }
    return hours;
}

// Tries each whole percent from 0 to 100 and collects the zones of those that fall into the band.
// A band that no percent reaches keeps all three flags false, which ZonesText turns into an empty
// string.
TBandZones ZonesOfBand(int band) {
    TBandZones zones;
    for (int p = 0; p <= 100; ++p)
        if (TipBand(p) == band)
            switch (ZoneOf(p)) {
            case TZone::Good:
                zones.Good = true;
                break;
            case TZone::SoSo:
                zones.SoSo = true;
                break;
            case TZone::Bad:
                zones.Bad = true;
                break;
            }
    return zones;
}

std::string ZonesText(const TBandZones& zones) {
    std::string text;
    for (const auto& [in, name] : {std::pair{zones.Good, "good"}, {zones.SoSo, "50/50"}, {zones.Bad, "bad"}})
        if (in)
            text += (text.empty() ? "" : " and ") + std::string(name);
    return text;
}

// Walks once around the day from a gap, opening a range at the first set minute and closing it at
// the next clear one. For the minutes 1439, 0 and 1 the walk starts at 2, opens at 1439 and closes
// on coming back to 2, which gives "23:59-00:01". Both ends belong to the range, so a lone minute
// is printed as its own start and end.
std::string RangesText(const TMinuteSet& minutes) {
    if (minutes.none())
        return "-";
    if (minutes.all())
        return "all day";
    // Start after a gap so that a range over midnight comes out whole.
    int start = 0;
    // This ends only because a full set has already returned above.
    while (minutes.test(static_cast<std::size_t>(start)))
        ++start;
    std::string text;
    int rangeStart = -1;
    // k runs up to MinutesPerDay itself, so the last minute visited is start again. It is known to
    // be clear and closes a range still open.
    for (int k = 1; k <= MinutesPerDay; ++k) {
        const int m = (start + k) % MinutesPerDay;
        // Adding the whole day first keeps the remainder from going negative: for m = 0 it gives
        // the last minute of the day.
        const int previous = (m + MinutesPerDay - 1) % MinutesPerDay;
        const bool in = minutes.test(static_cast<std::size_t>(m));
        if (in && rangeStart < 0)
            rangeStart = m;
        if (!in && rangeStart >= 0) {
            if (!text.empty())
                text += ", ";
            text += MinuteText(rangeStart) + "-" + MinuteText(previous);
            rangeStart = -1;
        }
    }
    return text;
}

} // namespace cv
