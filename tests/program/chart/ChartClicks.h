// Mouse presses on a chart, as the user's clicks reach it.
#pragma once

#include "program/chart/PagedBarChart.h"

#include <QCoreApplication>
#include <QMouseEvent>

inline void PressAt(PagedBarChart& chart, const QPoint& position, Qt::MouseButton button)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(position), QPointF(chart.mapToGlobal(position)), button, button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &press);
}

// The centre of the bar of that point on the chart's shown page.
inline QPoint CentreOfBar(const PagedBarChart& chart, std::uint32_t bar)
{
    const int slot = static_cast<int>(bar % PagedBarChart::pointsPerPage);
    return chart.BarRectangle(slot, chart.Value(bar)).center();
}

// The top of the column of the bar of that point on the chart's shown page, far above a short bar.
inline QPoint TopOfColumn(const PagedBarChart& chart, std::uint32_t bar)
{
    const QRect column = chart.BarColumn(static_cast<int>(bar % PagedBarChart::pointsPerPage));
    return QPoint(column.center().x(), column.top());
}
