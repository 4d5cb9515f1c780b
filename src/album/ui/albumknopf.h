#pragma once

// A push button of the album window that also answers a right click
// (many of its buttons do one thing on the left and another on the right).

#include <QPushButton>

class QGridLayout;

namespace km {

class AlbumKnopf : public QPushButton
{
    Q_OBJECT
public:
    explicit AlbumKnopf(const QString &text, QWidget *parent = nullptr);
    // The button's background ("" = the standard look).
    void setFarbe(const QString &farbe);
    QString farbe() const { return m_farbe; }

signals:
    void rechtsGeklickt();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QString m_farbe;
};

// A grid that takes new buttons row by row, `spalten` to a row.
class Knopfraster
{
public:
    Knopfraster(QWidget *eltern, int spalten);
    QGridLayout *layout() const { return m_layout; }
    AlbumKnopf *knopf(const QString &text);

private:
    QWidget *m_eltern;
    QGridLayout *m_layout;
    int m_spalten;
    int m_platz = 0;
};

} // namespace km
