import { provideLocationMocks } from '@angular/common/testing';
import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter, Router } from '@angular/router';

import { RouterStateService } from './router-state.service';

@Component({ template: '' })
class Page {}

describe('RouterStateService', () => {
  it('follows every completed navigation with segments and merged parameters', async () => {
    TestBed.configureTestingModule({
      providers: [
        provideRouter([
          {
            path: ':tournamentId',
            children: [{ path: 'discipline/:disciplineId', component: Page, data: {} }],
          },
          { path: 'list', component: Page },
        ]),
        provideLocationMocks(),
      ],
    });
    const routerState = TestBed.inject(RouterStateService);
    const seen: string[][] = [];
    routerState.state$.subscribe((state) => seen.push(state.url));
    expect(routerState.state).toEqual({ url: [], params: {}, queryParams: {} });

    await TestBed.inject(Router).navigateByUrl('/qor:Cup/discipline/qor:Singles?tab=2');
    expect(routerState.state).toEqual({
      url: ['qor:Cup', 'discipline', 'qor:Singles'],
      params: { tournamentId: 'qor:Cup', disciplineId: 'qor:Singles' },
      queryParams: { tab: '2' },
    });
    await TestBed.inject(Router).navigateByUrl('/list');
    expect(seen).toEqual([[], ['qor:Cup', 'discipline', 'qor:Singles'], ['list']]);
  });
});
