// The file-kind test of the pulse-file opening commands.
#pragma once

#include <QString>

namespace Commands_ns {

class ExtentionsMixIn {
protected:
    ~ExtentionsMixIn() = default;

    // The last three characters of a path; no dot is looked for.
    static QString GetExtention(const QString& path);
    static bool IsTAPExtention(const QString& extention);
};

} // namespace Commands_ns
