#pragma once
// What a buy, build, rank-up, skip or unlock press came to. The windows turn the refusals into
// the busy window or a message tip; the rules never touch widgets.
enum class PressResult {
    None,           // nothing to do (not offered now, or the model refused and logged why)
    Done,           // paid and started, or bought
    NoBuilder,      // every builder is at work: the busy window for builders
    NoResearcher,   // every research slot is taken: the busy window for research
    NoCash,         // "Not much cash"
    NoDiamond,      // "Not much diamonds"
    NeedStarLevel,  // "Level 10 is required"
};
