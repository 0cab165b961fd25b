/*
 * Gives the text of the error being handled by rethrowing it and sorting it by type.
 */
#include "program/Exception.h"

#include <exception>

QString EndingErrorText()
{
    try {
        // Must run inside a catch block, because with no error being handled this ends the
        // program; Exception is caught before std::exception, its base class.
        throw;
    } catch (const Exception& error) {
        return QString::fromUtf8(error.what());
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what()) + QLatin1Char('.');
    } catch (...) {
        return QString::fromLatin1(unknownErrorMessage);
    }
}
