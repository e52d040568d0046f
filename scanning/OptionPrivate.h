#pragma once

namespace SaneCore {

class BaseOption;

// The facade's data: the option it speaks for (not owned; null once the
// option has been destroyed).
class OptionPrivate
{
public:
    BaseOption *option = nullptr;
};

} // namespace SaneCore
