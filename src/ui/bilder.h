#pragma once
// Pictures compiled into the program, drawn sharp at the size asked for.

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

// An SVG resource (":/bilder/…") rendered into a pixmap of the given size.
QPixmap SvgBild(const QString& pfad, QSize groesse);

// A picture that renders its SVG at its own size the first time it is painted, so a page
// with many alternative pictures or views pays only for the ones the user gets to see,
// and start-up draws nothing hidden.
class SvgBildfeld : public QWidget {
    Q_OBJECT
public:
    SvgBildfeld(const QString& name, const QString& pfad, QWidget* eltern);
    SvgBildfeld(const QString& name, const QString& pfad, QRect lage, QWidget* eltern);

    // Whether the SVG has been rendered yet.
    bool gezeichnet() const { return !m_bild.isNull(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QString m_pfad;
    QPixmap m_bild;
};
