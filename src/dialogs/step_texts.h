#pragma once

#include "engine/hinter.h"
#include "engine/step_explainer.h"
#include "model/solve_review.h"

#include <QString>

// The player's words for hints and for the pages of a solve review, translated whole with
// their numbers and groups as arguments. The engine keeps its own English wording for the
// command line; these say the same in the player's language.
class StepTexts {
public:
    // Why a hinted cell can be decided.
    static QString Hint(Hinter::Reason reason, int extra);
    // The explanation of one explained step.
    static QString Explanation(const StepExplainer::Step& step);

    // The review's page title, its summary or step explanation, and the step in a few words.
    static QString Title(const SolveReview& review);
    static QString Text(const SolveReview& review);
    static QString Detail(const SolveReview& review);
};
