import { provideZonelessChangeDetection } from '@angular/core';
import { bootstrapApplication } from '@angular/platform-browser';
import { provideTranslateCompiler, provideTranslateService, TranslateService } from '@ngx-translate/core';
import { TranslateMessageFormatCompiler } from 'ngx-translate-messageformat-compiler';

import sharedEnglish from '../../../../../../assets/i18n/shared/en.json';
import tournamentEnglish from '../../../../../../assets/i18n/tournament/en.json';
import tableSoccerFile from '../../../../../../assets/app-configurations/table_soccer/qor-app-config.json';
import type { QorAppConfig } from '../../../../config/app-config';
import { BUILD_INFO } from '../../../../config/build-info';
import { STAGE_OPTION_RULES } from '../../../../config/stage-option-rules';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from '../../../../config/startup-tokens';
import { loadEngine } from '../../../../engine/engine-module-loader';
import { engineStageOptionRules } from '../../../../engine/helpers/stage-option-rules';
import { TournamentManagerAccess } from '../../../../tournament/tournament-manager-access';
import { provideDialogDefaults } from '../../../dialogs/provide-dialog-defaults';
import { providePresentationOf } from '../../../testing/bare-tournament';
import { PresentationHarnessComponent } from './presentation-harness.component';
import { PRESENTATION_GROUPS, PRESENTATION_TOURNAMENT } from './presentation-tokens';
import { presentationTournament } from './presentation-tournament';

/** Builds the page's tournament, then starts the presentation page in place of the harness's own content. */
export async function startPresentationHarness(): Promise<unknown> {
  document.documentElement.classList.add('qor');
  await loadEngine();
  const { tournament, groups } = await presentationTournament();
  document.body.replaceChildren(document.createElement('qor-presentation-harness'));
  return bootstrapApplication(PresentationHarnessComponent, {
    providers: [
      provideZonelessChangeDetection(),
      provideTranslateService({ compiler: provideTranslateCompiler(TranslateMessageFormatCompiler) }),
      provideDialogDefaults(),
      { provide: PRESENTATION_TOURNAMENT, useValue: tournament },
      { provide: PRESENTATION_GROUPS, useValue: groups },
      // The page reads its tournament as a display window reads a replica: through the provider alone.
      ...providePresentationOf(tournament),
      { provide: TournamentManagerAccess, useValue: { manager: tournament.manager } },
      { provide: QOR_APP_CONFIG, useValue: tableSoccerFile as QorAppConfig },
      { provide: QOR_BUILD_INFO, useValue: BUILD_INFO },
      { provide: STAGE_OPTION_RULES, useValue: engineStageOptionRules },
    ],
  }).then((app) => {
    const translate = app.injector.get(TranslateService);
    translate.setTranslation('en', { ...sharedEnglish, ...tournamentEnglish });
    translate.use('en');
    return app;
  });
}
