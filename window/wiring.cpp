/*
 * Decides which function runs when a control reports an event. The handlers it wires have
 * differing signatures, so two templates wrap them at compile time into the single Handler type
 * the table stores. FindWiring searches that table and gives null for an unlisted pair, and a
 * compile-time check ties each row to the layout table.
 */
#include "window/wiring.h"

#include "calc/commands.h"
#include "window/frm_calc_layout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvante {

void cmdExit_Click(HandlerWindow& window) {
    window.endApplication();
}

namespace {

template <void (*Operation)(WindowOperations&, std::u16string_view)>
void WithLocaleSeparator(HandlerWindow& window) {
    // The separator is asked for at each click, not cached. The temporary string lives until
    // Operation returns, so Operation must not keep the view.
    Operation(window, window.decimalSeparator());
}

template <void (*Housekeeping)(WindowOperations&)>
void WithWindowOperations(HandlerWindow& window) {
    Housekeeping(window);
}

// FindWiring takes the first match, so a second row for the same control and event would never
// run.
constexpr auto kWiringRows = std::to_array<WiringRow>({
    {ControlId::cmdPlus, Event::Click, WithLocaleSeparator<cmdPlus_Click>},
    {ControlId::cmdMinus, Event::Click, WithLocaleSeparator<cmdMinus_Click>},
    {ControlId::cmdMult, Event::Click, WithLocaleSeparator<cmdMult_Click>},
    {ControlId::cmdDiv, Event::Click, WithLocaleSeparator<cmdDiv_Click>},
    {ControlId::cmdExp, Event::Click, WithLocaleSeparator<cmdExp_Click>},
    {ControlId::cmdAVG, Event::Click, WithLocaleSeparator<cmdAVG_Click>},
    {ControlId::cmdClear, Event::Click, WithWindowOperations<cmdClear_Click>},
    {ControlId::txtResult, Event::Click, WithWindowOperations<txtResult_Click>},
    {ControlId::txtNum2, Event::Change, WithWindowOperations<txtNum2_Change>},
    {ControlId::cmdExit, Event::Click, cmdExit_Click},
});

// LayoutOf indexes the layout table by id, so a wired control needs its row there. One
// instantiation per row, so that the compiler's message names the control.
template <ControlId control> constexpr void HasItsLayoutRow() {
    static_assert(
        std::ranges::find(kFrmCalcControls, control, &ControlLayout::id) != kFrmCalcControls.end(),
        "the control this check is instantiated for is wired in kWiring (window/wiring.cpp) but "
        "has no row in kFrmCalcControls (window/frm_calc_layout.h)");
}

// The fold instantiates the check once per index, 0 to 9 for the ten rows. A missing layout row
// stops compilation inside the check, so the returned value only gives static_assert something to
// test.
template <std::size_t... row>
constexpr bool EveryWiredControlHasItsLayoutRow(std::index_sequence<row...>) {
    (HasItsLayoutRow<kWiringRows[row].control>(), ...);
    return true;
}

static_assert(EveryWiredControlHasItsLayoutRow(std::make_index_sequence<kWiringRows.size()>{}));

} // namespace

// Constant-initialised, so tables built during static initialisation elsewhere may read it.
constinit const std::span<const WiringRow> kWiring = kWiringRows;

// Both fields must match: txtNum2 with Change finds its row, txtNum2 with Click gives null. The
// pointer refers to the static table and stays valid.
const WiringRow* FindWiring(ControlId control, Event event) {
    const auto row = std::find_if(kWiring.begin(), kWiring.end(), [&](const WiringRow& r) {
        return r.control == control && r.event == event;
    });
    return row == kWiring.end() ? nullptr : &*row;
}

} // namespace orvante
