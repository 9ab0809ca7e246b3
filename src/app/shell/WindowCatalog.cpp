// Every tool window's opener, one line per window (its unit defines the opener next to the window class).
#include "app/shell/WindowFactories.h"

#include "app/bazi/ChartSettingsDialog.h"
#include "app/calendar/DateWin.h"
#include "app/reading/ImageInfo.h"
#include "app/reading/UntNote.h"
#include "app/tools/About.h"
#include "app/tools/ReverseLookupWindow.h"
#include "app/tools/Jinqiangua.h"
#include "app/tools/UntWangm.h"
#include "app/tools/UntOnther.h"
#include "app/tools/UntQQ.h"
#include "app/tools/Unt_sjcs.h"
#include "app/tools/Untabt.h"
#include "app/tools/Untonteher.h"
#include "app/tools/huangdao.h"
#include "core/menus/CommandIds.h"

namespace orvane::app {

void RegisterToolWindows(WindowFactories& factories) {
    factories.Register(command::kTextArticle, [](QWidget* owner, const CommandArgument& a) { OpenArticle(owner, QString::fromStdString(a.text)); });
    factories.Register(command::kPictureArticle, [](QWidget* owner, const CommandArgument& a) {
        OpenPictureArticle(owner, a.number, QString::fromStdString(a.text));
    });
    factories.Register(command::kCalendar, OpenCalendarWindow);
    factories.Register(command::kNetName, OpenNetNameWindow);
    factories.Register(command::kPhone, [](QWidget* owner, const CommandArgument&) { OpenPhoneWindow(owner); });
    factories.Register(command::kQq, [](QWidget* owner, const CommandArgument&) { OpenQqWindow(owner); });
    factories.Register(command::kNumber, [](QWidget* owner, const CommandArgument&) { OpenAnyNumberWindow(owner); });
    factories.Register(command::kOmen, [](QWidget* owner, const CommandArgument& a) { OpenOmenWindow(owner, QString::fromStdString(a.text), a.number); });
    factories.Register(command::kBirthSex, [](QWidget* owner, const CommandArgument&) { OpenBirthSexWindow(owner); });
    factories.Register(command::kHexagram, [](QWidget* owner, const CommandArgument&) { OpenHexagramWindow(owner); });
    factories.Register(command::kAbout, [](QWidget* owner, const CommandArgument&) { OpenModal<TAbout>(owner); });
    factories.Register(command::kCustomerService,
                       [](QWidget* owner, const CommandArgument&) { OpenModal<TFrm_servers>(owner); });
    factories.Register(command::kAlmanac, OpenAlmanacWindow);
    factories.Register(command::kReverseLookup, OpenReverseLookupWindow);
    factories.Register(command::kChartSettings, OpenChartSettingsDialog);
}

} // namespace orvane::app
