/*
 * Strips leading zeros before the standard integer check.
 */
#include "QIntValidatorZeroFix.h"

QValidator::State QIntValidatorZeroFix::validate(QString &input, int &pos) const
{
    if (input.size() > 1) {
        int zeros = 0;
        // Stops before the last character, so "000" keeps one zero. "0042" with the cursor at 4
        // becomes "42" with the cursor at 2.
        while (zeros < input.size() - 1 && input.at(zeros) == QLatin1Char('0'))
            ++zeros;
        if (zeros > 0) {
            input.remove(0, zeros);
            pos = qMax(0, pos - zeros);
        }
    }
    return QIntValidator::validate(input, pos);
}
