import { Routes } from '@angular/router';

import { DisplayEntryNameComponent } from '../ui-kit/presentation/entry-name.component';
import { EntryNameComponent } from '../ui-kit/tournament/entry-name-component';
import { EntryNameService } from '../ui-kit/tournament/entry-name.service';
import { TournamentProvider } from '../ui-kit/tournament/tournament-provider';
import { BroadcastChannelAdapter } from './protocol/broadcast-channel-adapter';
import { EditComponent } from './editor/edit.component';
import { StandaloneEditorComponent } from './editor/standalone/standalone-editor.component';
import { DisplayDataSources } from './remote/remote-data-sources';
import { DisplayTournamentService } from './window/display-tournament.service';
import { MainComponent } from './window/main.component';
import { MediaLibraryService } from './window/media-library.service';
import { ScreenConfigService } from './window/screen-config.service';
import { SyncApiService } from './window/sync-api.service';
import { ThemeConfigService } from './window/theme-config.service';

/** The display window: its own replica of the tournament, names drawn from it, and what it shows. */
export const DISPLAY_ROUTES: Routes = [
  {
    path: '',
    providers: [
      DisplayTournamentService,
      { provide: TournamentProvider, useExisting: DisplayTournamentService },
      EntryNameService,
      { provide: EntryNameComponent, useValue: DisplayEntryNameComponent },
      ScreenConfigService,
      ThemeConfigService,
      MediaLibraryService,
      SyncApiService,
      BroadcastChannelAdapter,
      DisplayDataSources,
    ],
    children: [
      { path: '', pathMatch: 'full', component: MainComponent },
      { path: 'edit', component: EditComponent },
      { path: 'standalone-editor', component: StandaloneEditorComponent },
      { path: ':remote/:tournamentId', component: MainComponent },
    ],
  },
];
