import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter } from '@angular/router';

import petanqueFile from '../../../../assets/app-configurations/petanque/qor-app-config.json';
import tableSoccerFile from '../../../../assets/app-configurations/table_soccer/qor-app-config.json';
import setupEnglish from '../../../../assets/i18n/tournament-setup/en.json';
import type { QorAppConfig } from '../../config/app-config';
import { AppConfigService } from '../../config/app-config.service';
import { STAGE_OPTION_RULES } from '../../config/stage-option-rules';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from '../../config/startup-tokens';
import { UnknownPlayersService } from '../../data/players/unknown-players.service';
import { SyncService } from '../../data/sync/sync.service';
import { provideDataForTests } from '../../data/testing/data-test-providers';
import { engineStageOptionRules } from '../../engine/helpers/stage-option-rules';
import { provideDialogDefaults } from '../../ui-kit/dialogs/provide-dialog-defaults';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';

@Component({ template: '' })
class EmptyPage {}

export const SPORT_CONFIGS = {
  table_soccer: tableSoccerFile as QorAppConfig,
  petanque: petanqueFile as QorAppConfig,
};

/** The open tournament's services over an in-memory store, the shipped sport configuration and English texts. */
export function configureSetupTestBed(sport: keyof typeof SPORT_CONFIGS = 'table_soccer'): void {
  TestBed.configureTestingModule({
    providers: [
      ...provideDataForTests(sport),
      { provide: QOR_APP_CONFIG, useValue: SPORT_CONFIGS[sport] },
      { provide: QOR_BUILD_INFO, useValue: { buildNumber: 9, buildTime: '', version: '3.0.0' } },
      { provide: STAGE_OPTION_RULES, useValue: engineStageOptionRules },
      { provide: AppConfigService, useClass: AppConfigService },
      provideDialogDefaults(),
      provideEnglishTranslations(setupEnglish),
      provideRouter([{ path: '**', component: EmptyPage }]),
      { provide: SyncService, useValue: { emitNewTransactions: async () => undefined } },
      { provide: UnknownPlayersService, useValue: { saveUnknownPlayersFromTournament: async () => undefined } },
    ],
  });
}
