/*
 * Takes a path's last three characters as its extension and tests whether they are TAP, ignoring
 * case.
 */
#include "program/commands/ExtentionsMixIn.h"

namespace Commands_ns {

QString ExtentionsMixIn::GetExtention(const QString& path)
{
    return path.right(3);
}

bool ExtentionsMixIn::IsTAPExtention(const QString& extention)
{
    return extention.compare(QStringLiteral("TAP"), Qt::CaseInsensitive) == 0;
}

} // namespace Commands_ns
