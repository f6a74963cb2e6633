/*
 * Fills a stack and a queue with the same items and takes one from each. Copies run from the
 * oldest item left, even for the stack.
 */
#include "core/data/LinkedContainers.h"

#include <gtest/gtest.h>

#include "support/LogWatch.h"

using namespace Quenloft::DataStructure;

TEST(LinkedContainers, TakeFromOppositeEndsButCopyOldestFirst) {
    Stack<int> stack;
    Queue<int> queue;
    for (const int item : {1, 2, 3}) {
        stack.Push(item);
        queue.Enqueue(item);
    }
    EXPECT_EQ(stack.Pop(), 3);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(stack.ToArray(), (std::vector{1, 2}));
    EXPECT_FALSE(queue.Contains(1));

    std::vector<int> array(3);
    queue.CopyTo(array, 1);
    // Items 2 and 3 need two places and index 2 leaves one; the throw comes before anything is
    // written.
    EXPECT_THROW(queue.CopyTo(array, 2), std::out_of_range);
    EXPECT_EQ(array, (std::vector{0, 2, 3}));
}

TEST(LinkedContainers, TakingFromAnEmptyOneLogsTheReadAndTheRemoval) {
    EXPECT_EQ(Stack<int>().Pop(), 0);
    EXPECT_EQ(LogWatch::TakeErrors().size(), 2u);
    EXPECT_EQ(Queue<int>().Dequeue(), 0);
    EXPECT_EQ(LogWatch::TakeErrors().size(), 2u);
}
