#pragma once
// The commands behind the command buttons, one routine per branch of the buttons' handlers. Each
// is entered with the buttons switched off.

// ---- Talks (政治) ----
void OpenTalkMenu();       // the prompt's 政治: interview or policy council
void PickInterviewee();    // 個別面談: wait for the vassal to interview
void StartInterview();     // 面談開始 with the vassal picked
void AskPolicyCouncil();   // 政策会議, confirmed by the chancellor
void OfferGift();          // 宝物下賜 to the vassal picked

// ---- Military (軍事) ----
void OpenMilitaryMenu();     // the prompt's 軍事: rally or campaign, move or rising
void RallyDisperseOrMove();  // 集結 / 移動: rally, dispersal of the camp, or the wandering army's move
void PrepareCampaign();      // 出兵 / 挙兵: wait for the target city

// ---- The sortie and the battle orders ----
void PickVanguard();       // 先鋒任命
void PickStaff();          // 参軍任命
void MarchOut();           // 出陣
void OrderTotalRetreat();  // 総退却

// ---- Ends ----
void EndTurn();         // 完了: the clock runs on
void CancelCommand();   // 中止: back to the prompt
void StartReplay();     // 戦史再生 after the end of the game
