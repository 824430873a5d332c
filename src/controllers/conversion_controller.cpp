/*
 * Each conversion action calls convert() with its own index. convert() records an undo point,
 * shows the front face and places the slide for that conversion. It then hands the keys to the
 * cursor bar and sets the conversion code last.
 */
#include "controllers/conversion_controller.h"

#include "calc/conversions.h"
#include "controllers/actions.h"
#include "controllers/bar_focus.h"

#include <QAction>

ConversionController::ConversionController(RuleModel& model, Actions& actions, BarFocus& bars)
    : m_model(model), m_bars(bars)
{
    for (int i = 0; i < kConversionCount; ++i)
        connect(actions.conversions[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { convert(i); });
}

void ConversionController::convert(int index)
{
    // at() throws std::out_of_range for an index outside calc::kConversions.
    const calc::Conversion& conversion = calc::kConversions.at(static_cast<size_t>(index));
    m_model.recordUndoPoint(Part::Slide);
    m_model.setFace(Face::Front);
    m_model.setPosition(Part::Slide, calc::conversionSlidePosition(conversion.f, conversion.shift));
    m_bars.focusBar(Part::Cursor);
    m_model.setConversion(conversion.code);
}
