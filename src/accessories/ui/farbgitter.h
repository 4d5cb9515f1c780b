#pragma once

// The swatch grid of the colour names window.

#include "accessories/farbennamen.h"

#include <QList>
#include <QWidget>

namespace km {

// The swatch grid: k x k cells filling the widget, numbered row by row.
class Farbgitter : public QWidget
{
    Q_OBJECT
public:
    explicit Farbgitter(QWidget *eltern = nullptr);

    void setZellen(const QList<Farbzelle> &zellen);
    const QList<Farbzelle> &zellen() const { return m_zellen; }
    const Farbzelle *zelle(int nummer) const;
    // Keeps visible only the cells that pass the filter.
    void filtern(Farbfilter feld, const QString &text);
    bool sichtbar(int nummer) const;
    // The cell's rectangle in widget coordinates.
    QRect zellenRechteck(int nummer) const;
    // 0 when the point is on no (visible) cell.
    int zelleBei(const QPoint &p) const;

signals:
    void gewaehlt(int nummer);
    void rechtsGeklickt(int nummer);
    void gezeigt(int nummer);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    bool event(QEvent *e) override;

private:
    QList<Farbzelle> m_zellen;
    QList<bool> m_sichtbar;
    int m_zuletztGezeigt = 0;
};

} // namespace km
