/*
 * Groups the scenes by exact ratio and renders the groups one after another, in ascending order,
 * each in a forked child: ratios 1, 2, 1, 1.5 give three children, for 1, 1.5 and 2.
 */
#include "ratio_processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>

namespace optica::screenshots {

int RenderPerRatio(const SceneList& scenes,
                   const std::function<int(double pixelRatio, const SceneList& group)>& render)
{
    std::map<double, SceneList> groups;
    for (const Scene* scene : scenes) {
        groups[scene->pixelRatio].push_back(scene);
    }
    int status = 0;
    for (const auto& [ratio, group] : groups) {
        // Output still buffered at the fork would be copied into the child and written twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) {
            int code = 1;
            try {
                code = render(ratio, group);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "optica_screenshots: %s\n", e.what());
            }
            std::fflush(nullptr);
            // Ends the child here; otherwise it would go on with the loop and fork children
            // itself.
            std::exit(code);
        }
        int childStatus = 0;
        // A child killed by a signal counts as failed too, and the later groups still run.
        if (waitpid(child, &childStatus, 0) != child || !WIFEXITED(childStatus) ||
            WEXITSTATUS(childStatus) != 0) {
            status = 1;
        }
    }
    return status;
}

}  // namespace optica::screenshots
