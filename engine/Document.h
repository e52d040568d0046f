#pragma once

#include "engine/DocumentEvents.h"
#include "engine/ExportParams.h"
#include "engine/IntCollection.h"
#include "engine/Page.h"
#include "engine/ProcessingParams.h"
#include "engine/Result.h"

#include <memory>
#include <vector>

namespace vorlix::engine {

class EngineCore;

// The pages of one recognition: added from image files, processed, read and
// edited through their layout, exported, saved and loaded. Used from one
// thread at a time; process() runs its own worker threads inside.
class Document
{
public:
    explicit Document(std::shared_ptr<EngineCore> core);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Drops all pages.
    Result close();

    // Adds pages from an image file. `frames` holds one entry per page to
    // take: the index of the image inside the file (0 for single-image
    // files; a frame may be taken more than once). Null or empty takes every
    // image of the file in order. The file is read and checked completely
    // here; the document keeps its bytes and needs the file no longer.
    Result addImageFile(const QString& path, const IntCollection* frames = nullptr);

    // Recognises every page. Events arrive on the calling thread.
    Result process(const ProcessingParams& params, DocumentEvents* events = nullptr);

    int pageCount() const { return int(m_pages.size()); }
    Result page(int index, Page*& out);
    const std::vector<Page>& pages() const { return m_pages; }

    // Writes the whole document, or the listed pages in the listed order.
    // Format codes: see format; the parameter kind must fit the code.
    Result exportToFile(const QString& path, int formatCode, const ExportParams& params) const;
    Result exportPages(const QString& path, int formatCode, const ExportParams& params,
                       const IntCollection& pages) const;

    // Saves the document into a folder (creating the entry "DocumentData"
    // there) and loads it back, identical, marks included.
    Result saveToFolder(const QString& folder) const;
    Result loadFromFolder(const QString& folder);

    // Name of the entry saveToFolder() creates.
    static QString dataEntryName();

    bool operator==(const Document& o) const { return m_pages == o.m_pages; }
    bool operator!=(const Document& o) const { return !(*this == o); }

private:
    Result checkIdle() const;
    Result processPages(const ProcessingParams& params, const QString& dataCodes, DocumentEvents* events);

    std::shared_ptr<EngineCore> m_core;
    std::vector<Page> m_pages;
    bool m_busy = false;
};

} // namespace vorlix::engine
