/*
 * Edits the trip options and hands them to the map control. One table of switches drives both
 * halves: the form makes a check box for each entry, and applyOptions sets a map property for each
 * entry that has one. The editors commit the shared options cursor as soon as they change, but
 * nothing in the form touches the map. The map takes up the stored values when applyOptions is
 * called.
 */
#include "ordavo/survey/forms/map/options_form.h"

#include "ordavo/survey/forms/map/map_control.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"

#include <QSpinBox>

namespace ordavo::survey {
namespace {

// The values index the groups array in TripOptionsForm, so the order here and there must stay the
// same.
enum Group { Routing, Points, Drawing, Window };

struct Switch {
    Group group;
    const char* field;
    const char* caption;
    const char* property; ///< Null for those that the Create Trip window reads.
};

// A new entry is enough to get both the check box and the map property. The field must be a
// logical one, as applyOptions reads it with flag.
constexpr Switch switches[] = {
    {Routing, "op1", "Open Border", "OpenBorder"},
    {Routing, "op9", "Avoid Ferry", "AvoidFerry"},
    {Routing, "op10", "Reduce Toll", "ReduceToll"},
    {Routing, "op4", "Canadien Postal Code", "CanadianPostalCode"},
    {Points, "op13", "Show Trip Location No.", "ShowTripLocLocNo"},
    {Points, "op12", "Show Trip Location City", "ShowTripLocCity"},
    {Points, "op14", "Show Trip Location State", "ShowTripLocState"},
    {Points, "op15", "Show Trip Location Zip Code", "ShowTripLocZipCode"},
    {Points, "opshowcity", "Show City, Zip, Default = True", nullptr},
    {Points, "opshowgps", "Show GPS, Default = False", nullptr},
    {Drawing, "op11", "Show Lakes", "ShowLakes"},
    {Drawing, "op16", "Show Small Cities", "SmallCities"},
    {Drawing, "op17", "Show User Gradient Map", "ShowUserGradientMap"},
    {Window, "op2", "Show Legend Box", "ShowLegendBox"},
    {Window, "op3", "Show Display Level in Legend", "ShowDisplayLevelInLegend"},
    {Window, "op7", "Show Scale in Legend", "ShowScaleInLegend"},
    {Window, "op8", "Show Roads in Legend", "ShowRoadsInLegend"},
    {Window, "op5", "Show Scroll Bars", "ShowScrollBars"},
    {Window, "op6", "Show Status Bars", "ShowStatusBar"},
};

class Spinner : public BoundWidget<QSpinBox> {
public:
    Spinner(WorkForm& form, Binding bound, int least, int most) : BoundWidget(form, std::move(bound)) {
        // Set before the signal is connected. A range of 2 to 256 lifts the initial 0 to 2, and
        // that must not count as a choice.
        setRange(least, most);
        setAlignment(Qt::AlignRight);
        connect(this, &QSpinBox::valueChanged, this, [this](int number) { choose(number); });
    }

protected:
    void display(const Value& stored) override {
        // Showing a stored value must not be taken for a choice, which would store it again. A
        // stored 500 in a range of 2 to 256 therefore shows as 256 while the record keeps 500.
        const QSignalBlocker notChosen(this);
        if (const int number = stored.number().toInt(); number != QSpinBox::value())
            setValue(number);
    }
};

/// The map knows more routing methods than are listed, so one can also be typed.
class MethodList : public BoundWidget<QComboBox> {
public:
    MethodList(WorkForm& form, Binding bound) : BoundWidget(form, std::move(bound)) {
        // Filling the list selects its first item and changes the text, so the signal is connected
        // only afterwards.
        addItems({"practical", "interstate", "shortest", "staa"});
        setEditable(true);
        // A typed method goes to the record but does not become a list entry.
        setInsertPolicy(NoInsert);
        connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) { choose(text); });
    }

protected:
    void display(const Value& stored) override {
        const QSignalBlocker notChosen(this);
        // Text that differs only in outer blanks is left alone, so that a refresh does not disturb
        // someone who is typing.
        if (stored.text().trimmed() == currentText().trimmed())
            return;
        // A method that is not listed gives index -1, which clears the box. The text has to be set
        // after that.
        setCurrentIndex(findText(stored.text()));
        setEditText(stored.text());
    }
};

} // namespace

TripOptionsForm::TripOptionsForm(const Opening& opening) : WorkForm(opening, "Trip Options") {
    setMovable(true);
    Cursor& options = borrow("optionstrips");
    // Returns the editor, so that it can wrap the call that creates or adds one.
    const auto storing = [&options](auto* editor) {
        editor->onChange([&options] { options.commit(); });
        return editor;
    };
    const std::array groups{new FieldGroup(*this, options, "Routing"), new FieldGroup(*this, options, "Route Points"),
                            new FieldGroup(*this, options, "Map"), new FieldGroup(*this, options, "Window")};
    groups[Routing]->add("Routing Method", storing(new MethodList(*this, bindField(options, "oproutemethod"))));
    groups[Drawing]->add("Level of Detail", storing(new Spinner(*this, bindField(options, "oplevel"), -3, 3)));
    groups[Drawing]->add("Number of Colors", storing(new Spinner(*this, bindField(options, "opnumcolors"), 2, 256)));
    for (const Switch& option : switches)
        storing(groups[option.group]->checkBox(option.caption, option.field));

    setHelpTopic("tripoptions");
    removeCloseBox();
    arrange(this, {row({{groups[Routing], 1}, {groups[Drawing], 1}}), row({{groups[Points], 1}, {groups[Window], 1}}),
                   row({stretch, closeButton(*this)})});
}

void applyOptions(Cursor& options, MapControl& map) {
    // A blank routing method is replaced in the stored options as well, not just for the map. This
    // comes before the row is read below, so the map gets the new value.
    if (options.current().text("oproutemethod").trimmed().isEmpty()) {
        options.set("oproutemethod", "practical");
        options.commit();
    }
    const Record& row = options.current();
    for (const Switch& option : switches) {
        if (option.property)
            map.put(option.property, row.flag(option.field));
    }
    // These three are a number, a number and a text, so they are passed outside the table of
    // switches.
    map.put("NumOfFuelMapColors", row.integer("opnumcolors"));
    map.put("LevelOfDetail", row.integer("oplevel"));
    map.put("RoutingMethod", row.text("oproutemethod").trimmed());
    // Redrawn once, after all the properties are set.
    map.Refresh();
}

} // namespace ordavo::survey
