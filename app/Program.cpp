#include "app/Program.h"

#include "app/FormChronovital.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormCardioids.h"
#include "dialogs/FormHint.h"
#include "settings/FormSettings.h"

namespace cv {

// In the order they are made: the main window first, the windows it opens after it.
struct TProgram::TWindows {
    TWindows(TSettingsStore& settings, TDataModuleDB& database, TMessageSink& messages,
             platform::NowFunction now)
        : Main(settings, database, messages, std::move(now)), SettingsDialog(settings) {
        Main.Attach(About, Cardioids, Hint, SettingsDialog);
    }

    TFormChronovital Main;
    TFormAbout About;
    TFormCardioids Cardioids;
    TFormHint Hint;
    TFormSettings SettingsDialog;
};

TProgram::TProgram(const QString& databasePath, TMessageSink& messages, platform::NowFunction now)
    : Database(
          databasePath, [this] { return Settings.Language(); }, messages) {
    if (!Database.IsMissing())
        Windows = std::make_unique<TWindows>(Settings, Database, messages, std::move(now));
}

TProgram::~TProgram() = default;

TFormChronovital& TProgram::Main() {
    return Windows->Main;
}
TFormAbout& TProgram::About() {
    return Windows->About;
}
TFormCardioids& TProgram::Cardioids() {
    return Windows->Cardioids;
}
TFormHint& TProgram::Hint() {
    return Windows->Hint;
}
TFormSettings& TProgram::SettingsDialog() {
    return Windows->SettingsDialog;
}

} // namespace cv
