#pragma once
// The dialog "排盘设置…": the method a chart is cast by (term boundaries, the 子 hour, start age, clock, place
// and solar time). Off, every report uses the default method; on, the fields start from the precise preset.
// Accepting saves the options to the program's settings.
#include "app/shell/WindowRegistry.h"
#include "core/chart/ChartOptions.h"
#include "core/chart/Places.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QCompleter;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QStringListModel;

namespace orvane {
struct CommandArgument; // core/menus/MenuTree.h
}

namespace orvane::app {

class ChartSettingsDialog : public QDialog {
    Q_OBJECT

public:
    inline static constexpr OnClose kOnClose = OnClose::DestroySelf;

    ChartSettingsDialog(QWidget* owner, const ChartOptions& start);

    // The fields as they stand; the default method while 精确排盘 is off.
    ChartOptions Options() const;
    void SetOptions(const ChartOptions& options);
    // Saves and closes; a zone the tz database lacks is reported and the dialog stays open.
    void accept() override;

    QCheckBox* precise = nullptr;
    QComboBox* terms = nullptr;
    QComboBox* zi = nullptr;
    QComboBox* startAge = nullptr;
    QComboBox* clock = nullptr;     // 北京时间 or a tz database name, editable
    QComboBox* place = nullptr;     // none | a place of the table | typed longitude
    QLineEdit* placeSearch = nullptr; // the place's name, offered from the table as it is typed
    QCompleter* placeCompleter = nullptr;
    QLabel* placeLabel = nullptr;     // the chosen place with its province and longitude
    QDoubleSpinBox* longitude = nullptr;
    QComboBox* solarTime = nullptr; // only with a place
    QDialogButtonBox* buttons = nullptr;

private:
    void PreciseToggled(bool on);
    void UpdateEnabled();
    // The tz name of the clock field, "" for Beijing time.
    std::string Zone() const;
    // Offers the places whose names start with the text typed.
    void OfferPlaces(const QString& prefix);
    void ChoosePlace(const Place& place);
    // The place the search field names when none was chosen from the list: "" when one was found, else why not.
    std::string ResolveTypedPlace();

    std::string placeName_;
    std::vector<Place> offered_;
    QStringListModel* offeredNames_ = nullptr;
};

// The opener registered under command::kChartSettings: the dialog over its owner, starting from the saved
// options; once accepted, a main window owner takes the new options.
void OpenChartSettingsDialog(QWidget* owner, const CommandArgument& argument);

} // namespace orvane::app
