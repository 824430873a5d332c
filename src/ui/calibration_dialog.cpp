/*
 * Matches a bar on the screen to a real object to find how many device pixels make a millimetre,
 * and takes the D scale length at actual size. The bar is a slider whose value is its length in
 * device pixels. It is wired both ways to the length spin box, so dragging, the arrow keys or
 * typing all set the same number. devicePixelsPerMm divides that length by the chosen object's
 * millimetres. showPerMm goes the other way: it turns a rate back into a length, for the starting
 * value, the screen's own size button and a change of object.
 */
#include "ui/calibration_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMargin = 12;  // left of the bar, to lay the object's end against
// Device pixels: 1 to 47 pixels to the millimetre, what a calibration kept in the settings may be.
constexpr int kLeastBar = 100, kMostBar = 4000;
}  // namespace

// The bar itself, a slider of device pixels so that it can be set to the screen's own pixel and a
// screen reader tells its length.
class CalibrationBar : public QSlider {
public:
    // The top of the range is the screen's available width less four margins, turned into device
    // pixels and held to kLeastBar..kMostBar. For example, 1920 logical pixels at ratio 1.5 give
    // (1920 - 48) * 1.5 = 2808. With no parent or no screen the top is kMostBar.
    explicit CalibrationBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
    {
        // No longer than the screen is wide, so that the dialog's buttons stay on it.
        const QScreen* shownOn = parent ? parent->screen() : nullptr;
        const int room = shownOn ? int((shownOn->availableGeometry().width() - 4 * kMargin) * shownOn->devicePixelRatio()) : kMostBar;
        setRange(kLeastBar, std::clamp(room, kLeastBar, kMostBar));
        setSingleStep(1);
        setPageStep(10);
        setMinimumHeight(56);
        connect(this, &QSlider::valueChanged, this, [this] {
            // Grows the widget's minimum width with the bar: the device-pixel value is turned into
            // logical pixels, rounded up, with a margin on both sides. For example, 2808 at ratio
            // 1.5 needs 1872 + 24 = 1896 logical pixels, so the layout keeps room for the whole
            // bar.
            setMinimumWidth(2 * kMargin + int(std::ceil(value() / devicePixelRatioF())));
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        const double ratio = devicePixelRatioF();
        // The bar's right end in logical coordinates. The two marker lines below are 1/ratio wide,
        // which is one device pixel, so they line up with the pixel grid the value counts.
        const double end = kMargin + value() / ratio;
        const QColor ink = palette().color(QPalette::Text);
        // The filled strip takes the highlight colour while the bar has focus, which shows that
        // the arrow keys will act on it.
        painter.fillRect(QRectF(kMargin, 20, end - kMargin, 16), hasFocus() ? palette().color(QPalette::Highlight) : ink);
        painter.fillRect(QRectF(kMargin, 8, 1 / ratio, 40), ink);  // where the object's end goes
        painter.fillRect(QRectF(end - 1 / ratio, 8, 1 / ratio, 40), ink);
    }

    // A press and a left-button drag both put the end under the pointer, instead of paging as a
    // slider would. The empty release override keeps QSlider's own release handling from running.
    void mousePressEvent(QMouseEvent* event) override { follow(event->position().x()); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            follow(event->position().x());
    }
    void mouseReleaseEvent(QMouseEvent*) override {}

    void keyPressEvent(QKeyEvent* event) override
    {
        // Shift gives ten, the same as the page step. Keys other than Left and Right fall through
        // to QSlider.
        const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
        if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left)
            setValue(value() + (event->key() == Qt::Key_Right ? step : -step));
        else
            QSlider::keyPressEvent(event);
    }

private:
    // Pointer x, less the margin, times the ratio and rounded. For example, x = 112 at ratio 2
    // gives 200 device pixels. setValue holds the result inside the slider's range.
    void follow(double x) { setValue(int(std::lround((x - kMargin) * devicePixelRatioF()))); }
};

CalibrationDialog::CalibrationDialog(double devicePixelsPerMm, double reportedPerMm, int actualLength, QWidget* parent)
    : QDialog(parent), m_reportedPerMm(reportedPerMm)
{
    setWindowTitle(tr("Calibrate Screen"));
    auto* intro = new QLabel(tr("Hold a bank card or a ruler against the screen, its end at the bar's left line, "
                                "and stretch the bar until it is exactly as long: drag its end, or use the arrow "
                                "keys (Shift for ten pixels at a time)."),
                             this);
    intro->setWordWrap(true);

    m_object = new QComboBox(this);
    m_object->addItem(tr("A bank card's long edge (85.60 mm)"));
    m_object->addItem(tr("100 mm of a ruler"));
    m_barLength = new QSpinBox(this);
    m_barLength->setSuffix(tr(" pixels"));
    m_bar = new CalibrationBar(this);
    // Gives the spin box the bar's own range, so a value taken by one control is also taken by the
    // other. The two-way connection settles because a setValue to the current value emits no
    // change.
    m_barLength->setRange(m_bar->minimum(), m_bar->maximum());
    connect(m_bar, &QSlider::valueChanged, m_barLength, &QSpinBox::setValue);
    connect(m_barLength, &QSpinBox::valueChanged, m_bar, &QSlider::setValue);
    m_bar->setAccessibleName(tr("Calibration bar"));
    m_bar->setAccessibleDescription(tr("Left and Right arrows stretch the bar by one pixel, with Shift by ten"));
    m_actualLength = new QSpinBox(this);
    m_actualLength->setRange(50, 2000);
    m_actualLength->setSuffix(tr(" mm"));
    m_actualLength->setValue(actualLength);

    auto* form = new QFormLayout;
    form->addRow(tr("&Measure against:"), m_object);
    form->addRow(tr("&Bar length:"), m_barLength);
    form->addRow(tr("&D scale at Actual Size:"), m_actualLength);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* reported = buttons->addButton(tr("&Screen's Own Size"), QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Lays the bar out at the rate the screen reports, for whichever object is selected.
    connect(reported, &QPushButton::clicked, this, [this] { showPerMm(m_reportedPerMm); });
    // Another object keeps the millimetre as it is and lays the bar out at its length.
    connect(m_object, &QComboBox::currentIndexChanged, this, [this](int now) {
        // currentIndex has already changed, so the rate is taken from the object the length was
        // set for. For example, 428 pixels for the card is 428 / 85.6 = 5 per millimetre;
        // switching to the ruler then shows 500 pixels.
        const double perMm = m_barLength->value() / (m_shownObject == 0 ? kCardEdge : kRulerLength);
        m_shownObject = now;
        showPerMm(perMm);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_bar);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Runs after the connections are made, so the bar and the spin box both take the starting
    // length. m_shownObject starts at 0, which matches the combo box's first item.
    showPerMm(devicePixelsPerMm);
    setTabOrder(m_bar, m_object);
    setTabOrder(m_object, m_barLength);
    setTabOrder(m_barLength, m_actualLength);
    m_bar->setFocus();
}

double CalibrationDialog::objectLength() const { return m_object->currentIndex() == 0 ? kCardEdge : kRulerLength; }

// Rounds to whole device pixels. For example, 5.3 per millimetre on the card gives 453.68, shown
// as 454.
void CalibrationDialog::showPerMm(double perMm) { m_barLength->setValue(int(std::lround(perMm * objectLength()))); }

double CalibrationDialog::devicePixelsPerMm() const { return m_barLength->value() / objectLength(); }

int CalibrationDialog::actualLength() const { return m_actualLength->value(); }
