// The ".dat" format: a four-byte head, then the packed records one after the other.
#pragma once

#include "data/Packed.h"
#include "data/tables/ExternalTable.h"
#include "engine/base/Files.h"

struct TableFileHead {
    Unused<2> unused{};
    Le16 recordCount{};
};
ASSERT_SIZE(TableFileHead, 4);

template <class T, class K>
void ExternalTable<T, K>::LoadTable(EMaxIDSource source, K givenMaxID)
{
    const auto file = engine::files::readBytes(fileName_);
    if (!file || file->size() < sizeof(TableFileHead))
        return;

    // A file that promises more than it holds gives the whole records that are there.
    const auto head = readRecord<TableFileHead>(*file);
    SetRecords(readRecords<T>(std::span(*file).subspan(sizeof head), head.recordCount), source, givenMaxID);
}
