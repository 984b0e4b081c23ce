// SPDX-License-Identifier: GPL-3.0-or-later
#include "candidate_list.h"

#include "guarded.h"

#include <string>
#include <utility>

namespace vantoli::fcitx5 {
namespace {

constexpr char kAsTypedTag[] = "  as typed";

// One row of the list, which passes its index in the engine's candidates to the callback when it
// is picked.
class Entry final : public fcitx::CandidateWord {
  public:
    Entry(fcitx::Text text, std::size_t index, ChooseCandidate choose)
        : fcitx::CandidateWord(std::move(text)), index_(index), choose_(std::move(choose)) {}

    // Committing the entry clears the list this entry lives in: the call
    // runs on copies.
    void select(fcitx::InputContext*) const override {
        guarded([&] {
            const ChooseCandidate choose = choose_;
            choose(index_);
        });
    }

  private:
    std::size_t index_;
    ChooseCandidate choose_;
};

// The tag is shown beside the candidate, but DontCommit keeps it out of the string Fcitx takes
// from the text for committing.
fcitx::Text entry_text(const Candidate& candidate) {
    fcitx::Text text(candidate.text);
    if (candidate.as_typed)
        text.append(kAsTypedTag, fcitx::TextFormatFlag::DontCommit);
    return text;
}

}  // namespace

std::unique_ptr<fcitx::CandidateList> make_candidate_list(const std::vector<Candidate>& candidates,
                                                          std::size_t selected,
                                                          const ChooseCandidate& choose) {
    auto list = std::make_unique<fcitx::CommonCandidateList>();
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Labels count from 1 and indexes from 0: the third candidate is labelled "3. " and
        // chooses 2.
        labels.push_back(std::to_string(i + 1) + ". ");
        list->append<Entry>(entry_text(candidates[i]), i, choose);
    }
    list->setLabels(labels);
    // Fcitx refuses a page size below 1, so `candidates` must not be empty; show_word() asks for a
    // list only from two up.
    list->setPageSize(static_cast<int>(candidates.size()));
    list->setLayoutHint(fcitx::CandidateLayoutHint::Vertical);
    // Set after the entries are in, since the index is checked against them: `selected` must be
    // below their number.
    list->setGlobalCursorIndex(static_cast<int>(selected));
    return list;
}

}  // namespace vantoli::fcitx5
