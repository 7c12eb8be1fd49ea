/*
 * Builds the exit question from fixed words and three of the library's drawings; a look whose
 * drawing is not found stays empty.
 */
#include "stage/library/leaving_question.h"

namespace merrimix {

Question leavingQuestion(Library& library) {
    return {.title = "Do you realy want to exit?",
            .question = "Yes or no?",
            .yes = "YES!",
            .no = "NO!",
            .sheet = library.findDrawing("panel"),
            .yesLook = {library.findDrawing("question-leave")},
            .noLook = {library.findDrawing("question-stay")}};
}

}  // namespace merrimix
