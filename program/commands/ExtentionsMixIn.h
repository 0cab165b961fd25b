// The file-kind test of the pulse-file opening commands.
#pragma once

#include <QString>

namespace Commands_ns {

class ExtentionsMixIn {
public:
    // The last three characters of a path; no dot is looked for.
    static QString GetExtention(const QString& path);
    static bool IsTAPExtention(const QString& extention);

protected:
    ~ExtentionsMixIn() = default;
};

} // namespace Commands_ns
