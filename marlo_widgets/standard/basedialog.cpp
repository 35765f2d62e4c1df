/*
 * Gives dialogs a frameless window with its own caption, shadow margin, dragging, edge stretching
 * and maximising. The constructor nests a caption label and a content frame in a central widget; a
 * form goes into the frame, and the sizing methods add margin and visible caption to the frame's
 * size. The mouse handlers share state: a press chooses stretching or dragging, moves compute the
 * geometry from the stored start, and release or loss of focus ends both. Without the shadow,
 * mouse events go straight to QDialog. Call showCaption() before sizing the window, setting the
 * caption height or rounding corners, since those read its choice.
 */
#include "basedialog.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int kShadowMargin = 20;
// Width of the bands inside the window edges that start a stretch.
constexpr int kEdgeBand = 20;
// The right and bottom size cursors use a narrower band than the stretch itself.
constexpr int kCursorBandFar = 15;
// Qt's largest widget dimension: the caption gets a fixed height but no limit on its width.
constexpr int kQwidgetMax = 16777215;

QScreen* screenUnderCursor() {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    // The cursor can lie on no screen, for instance in a gap between two of different height.
    return screen ? screen : QGuiApplication::primaryScreen();
}
}  // namespace

BaseDialog::BaseDialog(QWidget* parent, bool shadow) : QDialog(parent), m_shadow(shadow) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    auto* outerLayout = new QVBoxLayout(this);
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);

    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName(QStringLiteral("mainCentralWidget"));
    outerLayout->addWidget(m_centralWidget);

    m_innerLayout = new QVBoxLayout(m_centralWidget);
    m_innerLayout->setSpacing(0);
    const int margin = shadowMargin();
    m_innerLayout->setContentsMargins(margin, margin, margin, margin);

    const int h = m_captionHeight;
    m_captionLabel = new QLabel(m_centralWidget);
    m_captionLabel->setObjectName(QStringLiteral("mainCaptionTitle"));
    m_captionLabel->setMinimumSize(0, h);
    m_captionLabel->setMaximumSize(kQwidgetMax, h);
    // The label draws the caption text itself, under the layout that holds the logo. For a height
    // of 30 the logo is 20 wide and starts at the layout's margin of 10, so it ends at 30; the
    // indent of 20 + 16 = 36 starts the text 6 pixels after it.
    m_captionLabel->setIndent(h * 2 / 3 + 16);

    auto* captionLayout = new QHBoxLayout(m_captionLabel);
    captionLayout->setContentsMargins(10, 0, 6, 0);
    captionLayout->setSpacing(0);
    captionLayout->setDirection(QBoxLayout::LeftToRight);

    m_logoLabel = new QLabel(m_captionLabel);
    m_logoLabel->setPixmap(QPixmap(QStringLiteral(":/image/app_logo@2x.png")));
    m_logoLabel->setScaledContents(true);
    m_logoLabel->setMaximumSize(h * 2 / 3, h * 2 / 3);
    captionLayout->addWidget(m_logoLabel);
    captionLayout->addStretch();

    m_captionCloseBtn = new QPushButton(m_captionLabel);
    m_captionCloseBtn->setObjectName(QStringLiteral("mainCaptionCloseBtn"));
    m_captionCloseBtn->setMaximumSize(h * 2 / 3, h * 2 / 3);
    m_captionCloseBtn->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    m_captionCloseBtn->setStyleSheet(QStringLiteral(
        "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
        "QPushButton#mainCaptionCloseBtn:hover { background-color: #FF5555;}"));
    captionLayout->addWidget(m_captionCloseBtn);
    connect(m_captionCloseBtn, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);
    m_innerLayout->addWidget(m_captionLabel);

    m_mainFrame = new QFrame(m_centralWidget);
    m_mainFrame->setObjectName(QStringLiteral("baseMainFrame"));
    m_mainFrame->setFrameShape(QFrame::NoFrame);
    m_innerLayout->addWidget(m_mainFrame);

    setStyleSheet(QStringLiteral("QWidget#mainCentralWidget{border-width: %1px; "
                                 "border-image: url(:/image/main_window_shadow.png) %1;}")
                      .arg(kShadowMargin));
    // setStyleSheet() replaces the whole sheet, so the rule set just before is read back and
    // extended.
    setStyleSheet(styleSheet() +
                  QStringLiteral("QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }"));

    // Has no effect until setBorderRadius() configures it and installs it on the central widget.
    m_shadowEffect = new QGraphicsDropShadowEffect(this);
}

int BaseDialog::shadowMargin() const {
    return m_shadow ? kShadowMargin : 0;
}

// The frame must already have its wanted size, as setupUi() gives it. A 400 x 300 frame with
// shadow and a visible caption of 30 makes a window of 440 x 370.
void BaseDialog::useFrameSize() {
    QSize size = m_mainFrame->size();
    if (m_shadow)
        size += QSize(2 * kShadowMargin, 2 * kShadowMargin);
    if (m_captionShown)
        size.rheight() += m_captionLabel->height();
    resize(size);
    centerWindow(false);
}

void BaseDialog::fitFrameToContents() {
    QLayout* layout = m_mainFrame->layout();
    if (!layout)
        return;
    // Style sheet fonts and paddings must be applied before the layout is measured, otherwise the
    // minimum sizes would be those of the unstyled widgets.
    m_mainFrame->ensurePolished();
    layout->activate();
    // The frame grows but never shrinks here. The width is settled first, because wrapped text
    // needs a height that depends on it.
    const int width = qMax(m_mainFrame->width(), layout->minimumSize().width());
    const int height = qMax(m_mainFrame->height(),
                            layout->hasHeightForWidth() ? layout->heightForWidth(width) : layout->minimumSize().height());
    if (width == m_mainFrame->width() && height == m_mainFrame->height())
        return;
    m_mainFrame->resize(width, height);
    useFrameSize();
}

// Width and height are those of the content; margins and a visible caption are added on top. The
// position 0, 0 is provisional, since centring follows.
void BaseDialog::setWindowSize(int width, int height) {
    const int caption = m_captionShown ? m_captionLabel->height() : 0;
    const int margins = 2 * shadowMargin();
    setGeometry(0, 0, width + margins, height + margins + caption);
    centerWindow(false);
}

// Hides the QWidget method of the same name, which is not virtual: a call through a QWidget
// pointer gets Qt's version. This one leaves out the shadow, so a window at (100, 100) with the
// shadow reports (120, 120) and the frame's size.
QRect BaseDialog::frameGeometry() {
    const int margin = shadowMargin();
    return QRect(pos() + QPoint(margin, margin), m_mainFrame->size());
}

void BaseDialog::centerWindow(bool onScreen) {
    QWidget* parent = parentWidget();
    if (!parent || onScreen) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const QRect s = screens.isEmpty() ? QRect() : screens.first()->geometry();
        move((s.width() - width()) / 2, (s.height() - height()) / 2);
        return;
    }
    // The dialog is a top-level window, so it needs global coordinates even if the parent is
    // nested in another widget. A 440 x 340 dialog over an 800 x 600 parent at (100, 50) goes to
    // (280, 180).
    const QPoint p = parent->mapToGlobal(QPoint(0, 0));
    move(p + QPoint((parent->width() - width()) / 2, (parent->height() - height()) / 2));
}

void BaseDialog::enableStretch(bool enable) {
    m_stretchEnabled = enable;
    // Without tracking, moves arrive only while a button is down and the cursor shape could not
    // follow the edges. Children need it too, as they cover most of the window; those added later
    // are not reached, so call this after the form is built.
    setAttribute(Qt::WA_MouseTracking, enable);
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* w : children)
        w->setAttribute(Qt::WA_MouseTracking, enable);
}

void BaseDialog::enableCaptionCanMove(bool enable) {
    m_captionCanMove = enable;
}

void BaseDialog::enableCaptionCanDBClick(bool enable) {
    m_dbClickEnabled = enable;
}

void BaseDialog::setTitleBarBackgroundColor(const QString& color) {
    m_captionStartColor = color;
    updateCaptionStyleSheet();
}

void BaseDialog::setTitleBarBackgroundCloseColor(const QString& color) {
    m_captionEndColor = color;
    updateCaptionStyleSheet();
}

void BaseDialog::setTitleBarTextColor(const QString& color) {
    m_captionTextColor = color;
    updateCaptionStyleSheet();
}

// Replaces the caption's whole sheet, including the rounded corners that setBorderRadius()
// appends, so set colours and height before the radius. The first arg() call fills %1 and %2, the
// next ones %3 and %4; a height of 30 gives 15 pixel text.
void BaseDialog::updateCaptionStyleSheet() {
    m_captionLabel->setStyleSheet(
        QStringLiteral("QLabel#mainCaptionTitle {color: %4; background-color: "
                       "qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); "
                       "font-size: %3px; }")
            .arg(m_captionStartColor, m_captionEndColor)
            .arg(m_captionHeight / 2)
            .arg(m_captionTextColor));
}

void BaseDialog::setCaptionHeight(int height) {
    // Stored even while the caption is hidden, because the mouse handlers use it as the height of
    // the drag band. The caption's widgets are resized only if it is shown at the time of the
    // call.
    m_captionHeight = height;
    if (!m_captionShown)
        return;
    updateCaptionStyleSheet();
    m_captionLabel->setFixedHeight(height);
    m_captionLabel->setIndent(height * 2 / 3 + 16);
    m_logoLabel->setFixedSize(height * 2 / 3, height * 2 / 3);
    m_captionCloseBtn->setIcon(QIcon(QStringLiteral(":/image/nav_close.png")));
    m_captionCloseBtn->setIconSize(QSize(height / 3, height / 3));
    m_captionCloseBtn->setFixedSize(height * 2 / 3, height * 2 / 3);
}

void BaseDialog::setCaptionText(const QString& text) {
    m_captionLabel->setText(text);
}

void BaseDialog::showCaption(bool show) {
    m_captionShown = show;
    m_captionLabel->setVisible(show);
}

void BaseDialog::setBorderRadius(int radius) {
    m_centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    QString sheet = styleSheet();
    // With a caption, the upper corners belong to it and the lower ones to the frame; without one,
    // the frame rounds all four.
    if (m_captionShown) {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-bottom-left-radius: %1px; "
                                "border-bottom-right-radius: %1px; } ")
                     .arg(radius);
        m_captionLabel->setStyleSheet(m_captionLabel->styleSheet() +
                                      QStringLiteral("QLabel#mainCaptionTitle { border-top-left-radius: %1px; "
                                                     "border-top-right-radius: %1px; } ")
                                          .arg(radius));
    } else {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px; }").arg(radius);
    }
    // The sheet is the dialog's own plus the radius. The dialog's sheet stays unchanged, so a
    // second call does not pile up rules on the central widget.
    m_centralWidget->setStyleSheet(sheet);

    m_shadowEffect->setBlurRadius(m_shadow ? 20 : 0);
    m_shadowEffect->setColor(QColor(129, 132, 135));
    m_shadowEffect->setOffset(0, 4);
    m_centralWidget->setGraphicsEffect(m_shadowEffect);
}

void BaseDialog::setHasMargins(bool hasMargins) {
    const int margin = hasMargins ? kShadowMargin : 0;
    // Changes the layout alone; shadowMargin() and the sizes computed from it still follow the
    // shadow flag.
    m_innerLayout->setContentsMargins(margin, margin, margin, margin);
}

void BaseDialog::setMaskLayer(bool on) {
    // Created on first use and kept for later calls. It belongs to no layout, so its place and
    // size are set at each showing and do not follow a later resize.
    if (!m_maskLayer) {
        m_maskLayer = new QWidget(m_centralWidget);
        m_maskLayer->hide();
    }
    if (!on) {
        m_maskLayer->hide();
        return;
    }
    m_maskLayer->setStyleSheet(QStringLiteral("background-color: rgba(16, 20, 23, 0.5);"));
    if (isMaximized()) {
        m_maskLayer->move(0, 0);
        m_maskLayer->setFixedSize(size());
    } else {
        // Leaves the shadow uncovered: a 440 x 340 window gets a 400 x 300 mask at (20, 20).
        m_maskLayer->move(kShadowMargin, kShadowMargin);
        m_maskLayer->setFixedSize(size() - QSize(2 * kShadowMargin, 2 * kShadowMargin));
    }
    m_maskLayer->show();
}

void BaseDialog::maximizedOrNormalWindow() {
    if (isMaximized()) {
        const int margin = shadowMargin();
        m_innerLayout->setContentsMargins(margin, margin, margin, margin);
        showNormal();
        // A window maximised by other means may have no stored geometry; then the one from
        // showNormal() stands.
        if (m_normalGeometry.isValid())
            setGeometry(m_normalGeometry);
        // Keeps the top of the window, and with it the caption, from ending up above the screen.
        if (y() < 0)
            move(x(), 0);
        return;
    }
    // A maximised window fills the screen, so the shadow margin goes; the branch above brings it
    // back.
    m_innerLayout->setContentsMargins(0, 0, 0, 0);
    // Onto the screen under the cursor first: a geometry set after maximising
    // makes an X11 window manager take the window out of its maximised state.
    m_normalGeometry = geometry();
    setGeometry(screenUnderCursor()->availableGeometry());
    showMaximized();
}

void BaseDialog::minimizedWindow() {
    showMinimized();
}

void BaseDialog::onCaptionCloseBtnClick() {
    close();
}

// Returns the edges to stretch as combined bits, or 0 away from the borders. Corners are tested
// before single edges, otherwise a corner press would move one edge only. In a 400 x 300 window at
// (0, 0), right() is 399, so x from 380 up is the right band and x up to 19 the left one; (390,
// 290) gives right and bottom.
int BaseDialog::edgesAt(const QPoint& g, const QRect& r) const {
    const bool right = g.x() > r.right() - kEdgeBand;
    const bool left = g.x() < r.left() + kEdgeBand;
    const bool bottom = g.y() > r.bottom() - kEdgeBand;
    const bool top = g.y() < r.top() + kEdgeBand;
    if (right && bottom)
        return EdgeRight | EdgeBottom;
    if (left && top)
        return EdgeLeft | EdgeTop;
    if (right && top)
        return EdgeRight | EdgeTop;
    if (left && bottom)
        return EdgeLeft | EdgeBottom;
    if (right)
        return EdgeRight;
    if (bottom)
        return EdgeBottom;
    if (left)
        return EdgeLeft;
    if (top)
        return EdgeTop;
    return 0;
}

void BaseDialog::updateCursor(const QPoint& g) {
    const QRect r = geometry();
    // May also hold a single edge or 0; those cases fall through to the narrower tests further
    // down.
    const int corner = edgesAt(g, r);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (corner == (EdgeRight | EdgeBottom) || corner == (EdgeLeft | EdgeTop))
        shape = Qt::SizeFDiagCursor;
    else if (corner == (EdgeRight | EdgeTop) || corner == (EdgeLeft | EdgeBottom))
        shape = Qt::SizeBDiagCursor;
    else if (g.x() > r.right() - kCursorBandFar)
        shape = Qt::SizeHorCursor;
    else if (g.y() > r.bottom() - kCursorBandFar)
        shape = Qt::SizeVerCursor;
    else if (g.x() < r.left() + kEdgeBand)
        shape = Qt::SizeHorCursor;
    else if (g.y() < r.top() + kEdgeBand)
        shape = Qt::SizeVerCursor;
    setCursor(shape);
}

void BaseDialog::mousePressEvent(QMouseEvent* event) {
    if (!m_shadow) {
        QDialog::mousePressEvent(event);
        return;
    }
    const QPoint g = event->screenPos().toPoint();
    const bool left = event->button() == Qt::LeftButton;
    if (m_stretchEnabled && left) {
        const QRect r = geometry();
        const int edges = edgesAt(g, r);
        if (edges) {
            m_stretching = true;
            m_pressPoint = g;
            // Moves are computed from the geometry at the press, so the distance is applied once
            // and does not add up from event to event.
            m_pressGeometry = r;
            m_stretchEdges = edges;
        }
    }
    // Stretching has precedence over dragging. The local y counts from the window's top, shadow
    // included, so with a caption height of 30 a press at y below 50 drags.
    if (!m_stretching && !isMaximized() && m_captionCanMove && left &&
        event->localPos().toPoint().y() < m_captionHeight + kShadowMargin) {
        m_dragging = true;
        m_dragOffset = g - pos();
    }
    event->accept();
    QDialog::mousePressEvent(event);
}

void BaseDialog::mouseMoveEvent(QMouseEvent* event) {
    if (!m_shadow) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    const QPoint g = event->screenPos().toPoint();
    if (m_stretchEnabled && !isMaximized())
        updateCursor(g);

    if (m_stretching) {
        const QPoint d = g - m_pressPoint;
        QRect r = m_pressGeometry;
        if (m_stretchEdges & EdgeRight)
            r.setRight(r.right() + d.x());
        if (m_stretchEdges & EdgeBottom)
            r.setBottom(r.bottom() + d.y());
        if (m_stretchEdges & EdgeLeft) {
            const int minWidth = m_mainFrame->minimumWidth() + 2 * kShadowMargin;
            int newLeft = r.left() + d.x();
            // Stops the left edge at the minimum width; otherwise Qt would enforce the minimum
            // from the left edge and push the right one along. With a minimum of 340 and right at
            // 499, a new left of 200 leaves 300, so left becomes 499 - 340 + 1 = 160.
            if (r.right() - newLeft + 1 < minWidth)
                newLeft = r.right() - minWidth + 1;
            r.setLeft(newLeft);
        }
        if (m_stretchEdges & EdgeTop) {
            const int minHeight = m_mainFrame->minimumHeight() + 2 * kShadowMargin;
            int newTop = r.top() + d.y();
            // The same limit for the top edge, which keeps the bottom edge in place.
            if (r.bottom() - newTop + 1 < minHeight)
                newTop = r.bottom() - minHeight + 1;
            r.setTop(newTop);
        }
        setGeometry(r);
    }

    if (m_captionCanMove && m_dragging) {
        QPoint target = g - m_dragOffset;
        QScreen* primary = QGuiApplication::primaryScreen();
        const int availBottom = primary ? primary->availableGeometry().bottom() : 0;
        // The limits keep a strip of the window within reach. With an available bottom of 1039 the
        // top stops at 989; with two screens 1920 wide the left edge stops at 3790.
        if (target.y() + 50 > availBottom)
            target.setY(availBottom - 50);
        int allWidth = 0;
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (QScreen* s : screens)
            allWidth += s->geometry().width();
        if (target.x() + 50 >= allWidth)
            target.setX(allWidth - 50);
        if (target.y() <= -50)
            target.setY(-40);
        move(target);
        // The window manager may refuse part of the move; keep the cursor's grip.
        m_dragOffset += target - pos();
    }
    event->accept();
    QDialog::mouseMoveEvent(event);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_shadow) {
        QDialog::mouseReleaseEvent(event);
        return;
    }
    // The release of any button ends both actions.
    m_dragging = false;
    m_stretching = false;
    event->accept();
    QDialog::mouseReleaseEvent(event);
}

void BaseDialog::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_shadow) {
        QDialog::mouseDoubleClickEvent(event);
        return;
    }
    // Returning here matters: QWidget's default treats a double click as another press, which
    // could start a drag.
    if (!m_dbClickEnabled)
        return;
    const int y = event->localPos().toPoint().y();
    // A maximised window has no shadow margin above the caption, so the band is just the caption
    // height.
    const int band = isMaximized() ? m_captionHeight : m_captionHeight + kShadowMargin;
    if (y < band)
        maximizedOrNormalWindow();
}

void BaseDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // QDialog would reject the dialog on Escape and click the default button on Return or Enter;
    // while keys are not allowed, these are swallowed and other keys still pass.
    if (!m_bKeysAllowed && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter))
        return;
    QDialog::keyPressEvent(event);
}

void BaseDialog::focusOutEvent(QFocusEvent* event) {
    // The release may go to another window once focus is lost; without this reset the dialog could
    // keep following the mouse.
    m_dragging = false;
    m_stretching = false;
    QDialog::focusOutEvent(event);
}
