"""Minimum-cost maximum flow (successive shortest paths), small enough for a few thousand arcs."""

from collections import deque


class FlowNetwork:
    def __init__(self):
        self.arcs = []        # [head, capacity, cost, index of the reverse arc]
        self.outgoing = {}    # node -> indices into arcs

    def add_arc(self, tail, head, capacity, cost):
        """Adds an arc and returns its index, to read its flow after solving."""
        for node in (tail, head):
            self.outgoing.setdefault(node, [])
        index = len(self.arcs)
        self.arcs.append([head, capacity, cost, index + 1])
        self.arcs.append([tail, 0, -cost, index])
        self.outgoing[tail].append(index)
        self.outgoing[head].append(index + 1)
        return index

    def flow_on(self, index):
        return self.arcs[index ^ 1][1]

    def cheapest_path(self, source):
        """Bellman-Ford with a queue over the arcs that have capacity left."""
        distance, via = {source: 0}, {}
        queue, queued = deque([source]), {source}
        while queue:
            node = queue.popleft()
            queued.discard(node)
            for index in self.outgoing[node]:
                head, capacity, cost, _ = self.arcs[index]
                if capacity > 0 and distance[node] + cost < distance.get(head, float("inf")):
                    distance[head] = distance[node] + cost
                    via[head] = index
                    if head not in queued:
                        queue.append(head)
                        queued.add(head)
        return via

    def solve(self, source, sink):
        """Sends as much flow as possible from source to sink, at the least total cost."""
        while True:
            via = self.cheapest_path(source)
            if sink not in via:
                return
            path, node = [], sink
            while node != source:
                index = via[node]
                path.append(index)
                node = self.arcs[index ^ 1][0]
            amount = min(self.arcs[index][1] for index in path)
            for index in path:
                self.arcs[index][1] -= amount
                self.arcs[index ^ 1][1] += amount
