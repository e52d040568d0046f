#pragma once

// Result of writing a page row: whether it was written and under which id.
struct q_id_return
{
    bool ok = false;
    int id = -1;
};
