#include "shell/styles.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// A standard icon looked up when it is first drawn.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (!loaded_ && style_) {
            icon_ = style_->standardIcon(which_);
            loaded_ = true;
        }
        icon_.paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QIconEngine* clone() const override { return new DeferredStandardIcon(style_, which_); }

private:
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool loaded_ = false;
};

// A light, slightly raised look built on Fusion.
class Light3DStyle : public QProxyStyle {
public:
    Light3DStyle() : QProxyStyle(QStyleFactory::create("Fusion")) { setObjectName("Light3D"); }

    QPalette standardPalette() const override
    {
        QPalette p(QColor(0xEE, 0xF1, 0xF6), QColor(0xF7, 0xF9, 0xFC));
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::AlternateBase, QColor(0xF2, 0xF5, 0xFA));
        p.setColor(QPalette::Highlight, QColor(0x3A, 0x7B, 0xD5));
        p.setColor(QPalette::HighlightedText, Qt::white);
        p.setColor(QPalette::Light, Qt::white);
        p.setColor(QPalette::Midlight, QColor(0xE4, 0xE8, 0xEF));
        p.setColor(QPalette::Mid, QColor(0xB8, 0xC0, 0xCC));
        p.setColor(QPalette::Dark, QColor(0x8C, 0x96, 0xA5));
        p.setColor(QPalette::Shadow, QColor(0x5A, 0x63, 0x70));
        p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(QPalette::ToolTipText, Qt::black);
        return p;
    }

    // Every menu bar makes an overflow button whose icon Fusion looks up in
    // the icon themes on the spot; ours never overflow, so the start should
    // not pay for it.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QStringList AvailableStyles()
{
    return {"Light3D", "Windows"};
}

bool SetAppStyle(const QString& name)
{
    // The style in use already: a new one would polish every widget again
    // for the same look.
    static QPointer<QStyle> applied;
    static QString appliedName;
    if (applied && applied == QApplication::style() && appliedName == name)
        return true;
    QStyle* style = nullptr;
    if (name == "Light3D")
        style = new Light3DStyle;
    else if (name == "Windows")
        style = QStyleFactory::create("Windows");
    if (!style)
        return false;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    applied = style;
    appliedName = name;
    return true;
}
