#pragma once
// The activity model computed the slow, plain way: every percent straight from its cosine, every
// scan minute by minute, nothing cached. The tests hold the fast model against it and the
// benchmark shows what the caching saves.

#include "model/ActivityModel.h"

#include <vector>

namespace cv::literal {

float DayAngle(TDateTime t);
float MeridianAngle(int i);
float Amplitude(int i, float dateAngle, float birthAngle);
int ActivityAt(int i, int minute, float amplitude);
// The percent as the lucky-point scan rounds it, in its two halves: the factor of the date
// (c and A) and the percent at the minute for that factor.
float PointsAmplitude(int j, float dateAngle, float birthAngle);
int PointsPercentAt(int j, int minute, float pointsAmplitude);
int PointsPercent(int j, int minute, float dateAngle, float birthAngle);
TPeriodTable ComputePeriods(float dateAngle, float birthAngle);
// Every percent of the scan computed where the scan meets it: about 300,000 cosines a date.
std::vector<TLuckyPoint> ComputeLuckyPoints(float dateAngle, float birthAngle);
// The same scan with the values that do not change inside a loop computed before it (the date
// factor of each meridian, the percent of d at each minute): a tenth of the cosines, so that
// thousands of dates can be checked.
std::vector<TLuckyPoint> ComputeLuckyPointsHoisted(float dateAngle, float birthAngle);

} // namespace cv::literal
