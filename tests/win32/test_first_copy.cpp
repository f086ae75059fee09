// One running copy on Windows: the first copy holds the named mutex, a later one finds it and its
// request to show reaches the event the first waits on; once the first has ended, the next start
// is the first again.

#include "platform/win32/FirstCopy.h"

#include <doctest/doctest.h>

#include <string>

#include <windows.h>

using cv::platform::win32::TFirstCopy;

namespace {

// A name of the test's own, so that a running Chronovital is never asked anything.
std::wstring TestProgram() {
    return L"ChronovitalTest-" + std::to_wstring(GetCurrentProcessId());
}

bool Signalled(const TFirstCopy& copy) {
    return WaitForSingleObject(copy.ShowEvent(), 0) == WAIT_OBJECT_0;
}

} // namespace

TEST_CASE("a later copy finds the first and asks it to show its window") {
    const TFirstCopy first(TestProgram());
    REQUIRE(first.IsFirst());
    REQUIRE(first.ShowEvent() != nullptr);
    CHECK_FALSE(Signalled(first));

    const TFirstCopy later(TestProgram());
    CHECK_FALSE(later.IsFirst());
    // A start at login only ends: nothing is asked.
    CHECK_FALSE(Signalled(first));
    later.AskToShow();
    CHECK(Signalled(first));
    // Once taken, the request is gone.
    CHECK_FALSE(Signalled(first));
}

TEST_CASE("a copy that has ended leaves room for the next") {
    {
        const TFirstCopy first(TestProgram());
        REQUIRE(first.IsFirst());
    }
    const TFirstCopy next(TestProgram());
    CHECK(next.IsFirst());
}
