import type { Type } from '@angular/core';

import { CurrentMatchesComponent } from './current-matches/current-matches.component';
import { TreeWidgetComponent } from './elimination-tree/tree-widget.component';
import { ImageWidgetComponent } from './image/image-widget.component';
import { NextMatchesComponent } from './next-matches/next-matches.component';
import { PrevMatchesWidgetComponent } from './prev-matches/prev-matches-widget.component';
import { QrCodeWidgetComponent } from './qr-code/qr-code-widget.component';
import { ResultPageQrCodeWidgetComponent } from './qr-code/result-page-qr-code-widget.component';
import { RegistrationListComponent } from './registration-list/registration-list.component';
import { SnowWidgetComponent } from './snow/snow-widget.component';
import { StandingsTableWidgetComponent } from './standings-table/standings-table-widget.component';
import { TextWidgetComponent } from './text/text-widget.component';
import { TournamentNameWidgetComponent } from './tournament-name/tournament-name-widget.component';
import { UserTextWidgetComponent } from './user-text/user-text-widget.component';

/**
 * The component the screen view draws for each widget type; a type without one shows its notice. Without a
 * prototype, so that a type such as "constructor" finds nothing either.
 */
export const WIDGET_COMPONENTS: Readonly<Record<string, Type<unknown>>> = Object.freeze(
  Object.assign(Object.create(null) as Record<string, Type<unknown>>, {
    'tournament-name': TournamentNameWidgetComponent,
    'current-matches': CurrentMatchesComponent,
    'next-matches': NextMatchesComponent,
    'prev-matches': PrevMatchesWidgetComponent,
    'elimination-tree': TreeWidgetComponent,
    'registration-list': RegistrationListComponent,
    'standings-table': StandingsTableWidgetComponent,
    image: ImageWidgetComponent,
    text: TextWidgetComponent,
    'user-text': UserTextWidgetComponent,
    'qr-code': QrCodeWidgetComponent,
    'result-page-qr-code': ResultPageQrCodeWidgetComponent,
    snow: SnowWidgetComponent,
  }),
);
