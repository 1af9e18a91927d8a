/*
 * Grows a tree of moves, one leaf at a time, until the root's proof or disproof number reaches 0
 * or the node budget is passed. Each round walks down to an unexpanded node, evaluates its
 * children and carries the new numbers upwards as far as they change. One position, the caller's
 * own, follows the walk, so each Move needs its Back before the search returns.
 */
#include "ai/mate/pns_solver.h"

#include <algorithm>

#include "rules/rules_log.h"

int PNSSolver::ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int&, int, bool) {
    if (!PNS(k, sengo, depthMax)) return 0;
    const std::vector<Te> line = GetCheckmateProcedure();
    firstTe = line[0];
    if (line.size() >= 2) secondTe = line[1];
    return line.size();
}

bool PNSSolver::PNS(Kyokumen& k, int sengo, int depthMax) {
    Init(k, sengo, depthMax);
    int current = kRoot;
    while (nodes[kRoot].proof != 0 && nodes[kRoot].disproof != 0 && GetNodesCount() <= nodesMax) {
        const int mostProving = SelectMostProvingNode(current);
        ExpandNode(mostProving);
        // The numbers above this node are unchanged, so a walk from the root would come through it
        // again. The next round starts here and saves replaying those moves.
        current = UpdateAncestors(mostProving);
    }
    for (; current != kRoot; current = nodes[current].parent) Back(current);
    currentKyokumen = nullptr;
    return nodes[kRoot].proof == 0;
}

void PNSSolver::Init(Kyokumen& k, int sengo, int depthMax) {
    currentKyokumen = &k;
    currentSengo = sengo;
    this->depthMax = depthMax;
    nodes.assign(1, Node());
    Evaluate(kRoot);
    SetProofAndDisproofNumbers(kRoot);
}

// Children are made one level ahead: their count is the first estimate of a node's numbers.
void PNSSolver::Evaluate(int v) {
    const Kyokumen& k = *currentKyokumen;
    const bool attacks = nodes[v].type() == NodeType::OR;
    // With a limit of 5 the defender at depth 5 is the last: one legal move there disproves the
    // line, and none means mate.
    const bool isLast = !attacks && IsLastDefence(nodes[v].depth, depthMax);
    if (!isLast) AddChildren(v, attacks ? k.MakeOute(currentSengo) : k.MakeMoves(currentSengo));

    // Taken only now, because adding children can reallocate the vector and would leave an earlier
    // reference dangling.
    Node& node = nodes[v];
    if (node.childCount > 0) return;
    if (attacks || (isLast && k.HasLegalMove(currentSengo))) {
        node.value = NodeState::Disproven;
    } else {
        node.value = NodeState::Proven;
        node.provenDepth = node.depth;
    }
}

void PNSSolver::AddChildren(int v, const MoveList& moves) {
    nodes[v].firstChild = GetNodesCount();
    nodes[v].childCount = moves.size();
    for (const Te& te : moves) nodes.push_back({.te = te, .parent = v, .depth = nodes[v].depth + 1});
}

void PNSSolver::SetProofAndDisproofNumbers(int v) {
    Node& node = nodes[v];
    if (!node.expanded) {
        // A settled leaf has no children, so its count supplies the 0 that goes with inf. An open
        // leaf with 3 moves gets 3 and 3.
        node.proof = node.value == NodeState::Disproven ? inf : node.childCount;
        node.disproof = node.value == NodeState::Proven ? inf : node.childCount;
        return;
    }
    const bool attacks = node.type() == NodeType::OR;
    int least = inf;
    int sum = 0;
    for (int c : node.children()) {
        const Node& child = nodes[c];
        // Children with (2, 3) and (1, 4) give an attacker's node 1 and 7, a defender's node 3 and
        // 3. The cap on the sum keeps many infs from overflowing.
        least = std::min(least, attacks ? child.proof : child.disproof);
        sum = std::min(inf, sum + (attacks ? child.disproof : child.proof));
        // The defender's node follows the reply whose mate ends deepest. Unproven children still
        // hold -1 there and are passed over.
        if (attacks ? child.proof == 0 : child.provenDepth > node.provenDepth) {
            node.provenDepth = child.provenDepth;
            node.provenChild = c;
        }
    }
    node.proof = attacks ? least : sum;
    node.disproof = attacks ? sum : least;
}

// The walk starts at an unsettled node, and the best child of such a node is unsettled too.
int PNSSolver::SelectMostProvingNode(int v) {
    while (nodes[v].expanded) {
        const NodeType mover = nodes[v].type();
        v = std::ranges::min(nodes[v].children(), {}, [&](int c) { return nodes[c].NumberFor(mover); });
        Move(v);
    }
    return v;
}

void PNSSolver::ExpandNode(int v) {
    for (int c : nodes[v].children()) {
        Move(c);
        Evaluate(c);
        Back(c);
        SetProofAndDisproofNumbers(c);
        // One child that settles the node for its mover is enough. Those after it keep their
        // initial 1 and 1, which change nothing, as the settled child brings both the 0 and the
        // inf.
        if (nodes[c].NumberFor(nodes[v].type()) == 0) break;
    }
    nodes[v].expanded = true;
}

// Returns the node at which the numbers stopped changing; the position is left there.
int PNSSolver::UpdateAncestors(int v) {
    for (;; v = nodes[v].parent) {
        const std::pair before(nodes[v].proof, nodes[v].disproof);
        SetProofAndDisproofNumbers(v);
        if (v == kRoot || before == std::pair(nodes[v].proof, nodes[v].disproof)) return v;
        Back(v);
    }
}

void PNSSolver::Move(int v) {
    // What the move captured is kept in the node, since Back has only this te from which to undo
    // it.
    nodes[v].te.capure = currentKyokumen->Move(currentSengo, nodes[v].te);
    currentSengo = 1 - currentSengo;
}

void PNSSolver::Back(int v) {
    currentSengo = 1 - currentSengo;
    currentKyokumen->Back(currentSengo, nodes[v].te);
}

std::vector<Te> PNSSolver::GetCheckmateProcedure() const {
    std::vector<Te> line;
    if (nodes.empty()) return line;
    // After a search without a mate the root has no proven child, so the line is empty.
    for (int v = nodes[kRoot].provenChild; v != kNone; v = nodes[v].provenChild) line.push_back(nodes[v].te);
    return line;
}

void PNSSolver::PrintNodes() const {
    using std::to_string;
    for (int v = 0; v < GetNodesCount(); ++v) {
        const Node& node = nodes[v];
        RulesLog::Write(to_string(v) + ": " + node.te.PrintData() + ", parent: " + to_string(node.parent) +
                        ", depth: " + to_string(node.depth) + ", (" + to_string(node.proof) + ", " +
                        to_string(node.disproof) + ")");
    }
}
