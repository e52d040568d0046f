#pragma once

#include <QIntValidator>

// Page-number validator that drops leading zeros while the user types, so
// "05" reads as page 5 instead of being refused or kept as typed.
class QIntValidatorZeroFix : public QIntValidator
{
    Q_OBJECT

public:
    using QIntValidator::QIntValidator;

    State validate(QString &input, int &pos) const override;
};
