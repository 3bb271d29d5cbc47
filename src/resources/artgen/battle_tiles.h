#pragma once
// The painters of the battle picture sheet's tiles, one a picture, grouped by subject: the duels
// and the field of battle, the ground the armies cross, the stratagems, and the event pictures.
#include "resources/artgen/battle_tiles_kit.h"

namespace artgen::tiles {

using TilePainter = void (*)(Tile& t);

// Duels and the field of battle.
void PaintRallyingCommander(Tile& t);  // a commander on horseback before his cheering army
void PaintDuelChallenge(Tile& t);      // two horsemen charge at each other
void PaintVanguardPair(Tile& t);       // the vanguard's two commanders ride out
void PaintMightyBlow(Tile& t);
void PaintFeint(Tile& t);
void PaintArchery(Tile& t);
void PaintFlankAttack(Tile& t);
void PaintBreakthrough(Tile& t);
void PaintPursuit(Tile& t);            // a rider flees, another gives chase
void PaintDisorder(Tile& t);           // two armies, one falling into disorder

// The ground the armies cross.
void PaintPlankRoad(Tile& t);
void PaintMountainAdvance(Tile& t);    // the opening picture of every battle
void PaintSharpPeaks(Tile& t);
void PaintBeneathWall(Tile& t);
void PaintRiverBattle(Tile& t);
void PaintRollingHills(Tile& t);       // the common backdrop
void PaintValley(Tile& t);
void PaintHills(Tile& t);
void PaintPlain(Tile& t);
void PaintWindingRoad(Tile& t);
void PaintWallDefenders(Tile& t);
void PaintMountainBands(Tile& t);
void PaintDrivingRain(Tile& t);

// Stratagems.
void PaintNightAttack(Tile& t);        // a night attack inside a hall
void PaintAmbush(Tile& t);             // an army on a hill, gongs sounding
void PaintFire(Tile& t);
void PaintFallingRocks(Tile& t);
void PaintStartled(Tile& t);
void PaintEnvoy(Tile& t);              // an envoy bowing before a commander

// Event pictures.
void PaintCouncil(Tile& t);
void PaintImperialPalace(Tile& t);
void PaintAfterBattle(Tile& t);
void PaintAudience(Tile& t);           // a man bowing before a ruler
void PaintStargazer(Tile& t);          // a lone figure on a cliff under a streaked night sky
void PaintCeremony(Tile& t);           // a palace with troops drawn up in its courtyard
void PaintTreasureMap(Tile& t);
void PaintTreasureHeap(Tile& t);
void PaintDownfall(Tile& t);           // 滅亡 in red on silver

}  // namespace artgen::tiles
