/*
 * Fills the options from the argument list: an option that takes a value consumes the next
 * argument, and any argument without a leading "--" is added as an image.
 */
#include "FlowOptions.h"

#include <algorithm>

bool FlowOptions::parse(const QStringList &args)
{
    for (int i = 0; i < args.size(); ++i) {
        // An option given as the last argument has no value, so it reaches the unknown-option
        // branch and fails the parse; a non-numeric --rounds value reads as 0 and is raised to 1.
        const bool hasValue = i + 1 < args.size();
        if (args[i] == QLatin1String("--lang") && hasValue)
            languages = args[++i];
        else if (args[i] == QLatin1String("--format") && hasValue)
            format = args[++i];
        else if (args[i] == QLatin1String("--out") && hasValue)
            out = args[++i];
        else if (args[i] == QLatin1String("--rounds") && hasValue)
            rounds = std::max(1, args[++i].toInt());
        else if (args[i].startsWith(QLatin1String("--")))
            return false;
        else
            images << args[i];
    }
    return !languages.isEmpty() && !out.isEmpty() && !images.isEmpty();
}
