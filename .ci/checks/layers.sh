#!/usr/bin/env bash
# Layers: engine/ never includes game/, includes in game/ run only down the layer order, and
# no units of game/economy or game/research include each other in a circle (under a second).
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v python3 >/dev/null || { echo "layers: python3 missing"; exit 1; }
python3 tools/include_graph.py .
echo "layers: includes follow the layer order"
