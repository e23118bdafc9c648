/*
 * Numbers the ways in which an install attempt can end.
 */
#pragma once

enum class PackResult : int
{
    Cancelled = 0,
    Conflicts = 1,
    DuplicatedIds = 5,
    Failed = 6,
    ReplaceError = 7,
    Installed = 100
};
