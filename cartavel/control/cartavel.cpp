/*
 * Forms the outer widget of the control, a thin shell over the ControlState that it owns. The
 * state holds the engine, the windows and the modified mark, and the methods here read or set it.
 * Until the engine is initialised the widget paints a placeholder itself; after that it leaves the
 * area to its child windows.
 */
#include "cartavel/control/cartavel.h"

#include "cartavel/control/control_state.h"
#include "cartavel/control/module.h"
#include "cartavel/control/property_page.h"

#include <QAction>
#include <QPainter>

namespace cartavel {

// state_ is not set until ControlState's constructor has returned, so nothing that runs inside
// that constructor may go through ControlState::of.
CCartavel2::CCartavel2(QWidget* parent) : QWidget(parent), state_(std::make_unique<ControlState>(*this)) {
    state_->propertiesAction = new QAction("&Properties", this);
    connect(state_->propertiesAction, &QAction::triggered, this, [this] {
        auto* page = new CCartavel2PropPage(this);
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->open();
    });
}

CCartavel2::~CCartavel2() = default;

QAction* CCartavel2::propertiesAction() const {
    return state_->propertiesAction;
}

bool CCartavel2::isModified() const {
    return state_->modified;
}

void CCartavel2::markModified() {
    state_->modified = true;
}

QSize CCartavel2::sizeHint() const {
    return {800, 600};
}

void CCartavel2::paintEvent(QPaintEvent*) {
    if (state_->engine.IsInitialized())
        return;
    constexpr QRgb placeholderColour = 0xFFC0B78F;
    constexpr int captionPixels = 16;
    QFont font("Times New Roman");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(captionPixels);

    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(placeholderColour));
    // A one-pixel outline extends one pixel past the rectangle's width and height, so without the
    // adjustment the right and bottom edges would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.drawText(rect().adjusted(3, 1, 0, 0), Qt::TextExpandTabs,
                     QString("Velmora Cartavel ver %1\n\tGDI+ Enhanced").arg(moduleVersion));
}

} // namespace cartavel
