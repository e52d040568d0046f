#pragma once

#include <QString>

namespace vorlix::engine {

// How a document is recognised. Defaults give the best result; switches exist
// for speed and for callers that do their own preprocessing.
class ProcessingParams
{
public:
    // Engine language names joined with "," ("Russian,English").
    QString languages() const { return m_languages; }
    void setLanguages(const QString& names) { m_languages = names; }

    // Turn pages lying on their side or upside down upright first.
    bool detectOrientation() const { return m_detectOrientation; }
    void setDetectOrientation(bool on) { m_detectOrientation = on; }
    // Straighten slightly rotated scans first.
    bool correctSkew() const { return m_correctSkew; }
    void setCorrectSkew(bool on) { m_correctSkew = on; }
    // Find photos and drawings and keep them as picture blocks.
    bool detectPictures() const { return m_detectPictures; }
    void setDetectPictures(bool on) { m_detectPictures = on; }
    // Turn web addresses and e-mail addresses into hyperlinks.
    bool findHyperlinks() const { return m_findHyperlinks; }
    void setFindHyperlinks(bool on) { m_findHyperlinks = on; }
    // Rebuild tables as tables (rows, columns, cells) instead of reading
    // their cells as run-on text.
    bool detectTables() const { return m_detectTables; }
    void setDetectTables(bool on) { m_detectTables = on; }
    // Mark headers and footers repeated across pages as running titles.
    bool detectRunningTitles() const { return m_detectRunningTitles; }
    void setDetectRunningTitles(bool on) { m_detectRunningTitles = on; }

    // With languages of both the Latin and the Cyrillic alphabet, keep each
    // word in one alphabet: words that may have been read with look-alike
    // letters of the other ("пате" for "name") are read again with each
    // language alone and the better reading kept. Costs a few per cent more
    // processor time on such pages; nothing with languages of one alphabet.
    bool correctAlphabets() const { return m_correctAlphabets; }
    void setCorrectAlphabets(bool on) { m_correctAlphabets = on; }

    // A character is flagged suspicious when its own recognition confidence
    // or that of its word (0-100) is below this threshold; 0 disables the
    // flag. At the default of 75 clean print stays unflagged while smudged
    // or broken words are caught.
    int suspiciousThreshold() const { return m_suspiciousThreshold; }
    void setSuspiciousThreshold(int confidence) { m_suspiciousThreshold = confidence; }

    // Resolution to assume for images that do not state theirs; 0 estimates it
    // from the image size.
    int defaultResolution() const { return m_defaultResolution; }
    void setDefaultResolution(int dpi) { m_defaultResolution = dpi; }

    // Pages recognised at the same time; 0 uses every core.
    int jobs() const { return m_jobs; }
    void setJobs(int jobs) { m_jobs = jobs; }

private:
    QString m_languages = QStringLiteral("English");
    bool m_detectOrientation = true;
    bool m_correctSkew = true;
    bool m_detectPictures = true;
    bool m_findHyperlinks = true;
    bool m_detectRunningTitles = true;
    bool m_correctAlphabets = true;
    bool m_detectTables = true;
    int m_suspiciousThreshold = 75;
    int m_defaultResolution = 0;
    int m_jobs = 0;
};

} // namespace vorlix::engine
