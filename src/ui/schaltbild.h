#pragma once
// A picture that renders its SVG only when it is first shown, so pages with several
// views cost nothing at start for the views nobody looks at.

#include <QLabel>

class Schaltbild : public QLabel {
    Q_OBJECT
public:
    // pfad ":/bilder/…"; the picture fills the label's size.
    Schaltbild(const QString& name, const QString& pfad, const QString& hinweis, QWidget* eltern);

    bool gezeichnet() const { return m_gezeichnet; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QString m_pfad;
    bool m_gezeichnet = false;
};
