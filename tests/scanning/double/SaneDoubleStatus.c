/* The double's entry points that carry statuses a driver may choose freely.
 * In C an enum holds any int value, so they convert here between the
 * double's int statuses and SANE_Status; in C++ such a conversion would be
 * undefined. */

#include <sane/sane.h>

int saneDoubleStart(SANE_Handle handle);
int saneDoubleRead(SANE_Handle handle, SANE_Byte *data, SANE_Int max_length, SANE_Int *length);
SANE_String_Const saneDoubleStatusText(int status);

SANE_Status sane_start(SANE_Handle handle)
{
    return saneDoubleStart(handle);
}

SANE_Status sane_read(SANE_Handle handle, SANE_Byte *data, SANE_Int max_length, SANE_Int *length)
{
    return saneDoubleRead(handle, data, max_length, length);
}

SANE_String_Const sane_strstatus(SANE_Status status)
{
    return saneDoubleStatusText(status);
}
