#pragma once

#include "activities/WordSheet.h"

// The study sheet as a plain function: the marked words with their meanings, in list order.

// Packs the marked words and their meanings to the front of listWords and listMeanings (entries 1 on, in list
// order; the entries behind them keep what they held) and gives the numbered list that follows the heading:
// Times New Roman 12 pt, left aligned, only each word and its colon bold and underlined. listWordCount,
// chosenFlags, chosenWordCount and worksheetOrder are left as they were.
StyledText WriteStudyList(WordSheet& sheet);
